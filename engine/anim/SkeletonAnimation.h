#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/IAnimationVisualSink.h"
#include "engine/anim/SpriteRendererSink.h"
#include "engine/anim/PartPose.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// Shows a rig on its object: one child object per part (named as the part, nested as the rig nests them)
// whose Transform follows the animation, and the part's sprite, tint and drawing order through a visual
// sink (by default a SpriteRendererSink: each part gets a SkeletonPartRenderer on the rig's sorting layer
// and order, the part order deciding within the rig). Time advances in Update on scaled time times this component's own time scale; the pose is written
// in LateUpdate, so an animation set anywhere in the frame shows from its first frame. With no track
// playing the parts keep their last pose until SetToSetupPose.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // Replaces the rig: parts are rebuilt, tracks cleared, the skin reset to "default".
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool HasData() const { return data_ != nullptr; }
    const SkeletonData& Data() const;
    // Throws std::logic_error when there is no rig.
    AnimationState& State();
    const AnimationState& State() const;

    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    std::shared_ptr<TrackEntry> GetCurrent(int track = 0) const;
    void ClearTracks();
    void ClearTrack(int track);
    // Puts every part back to the setup pose of the current skin at once.
    void SetToSetupPose();
    float Duration(std::string_view animation) const { return Data().Duration(animation); }
    std::vector<std::string> AnimationNames() const { return Data().AnimationNames(); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    const std::string& Skin() const { return skin_; }
    // Throws std::invalid_argument for a skin the rig lacks. Parts the skin names show its sprites in the
    // setup pose; sprite keys set by animations still win.
    void SetSkin(std::string_view skin);

    const std::string& SortingLayer() const { return sortingLayer_; }
    // Throws std::invalid_argument for an unknown layer name.
    void SetSortingLayer(std::string layer);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Null stops drawing updates (the parts keep what they were given).
    void SetVisualSink(std::shared_ptr<IAnimationVisualSink> sink);

    // The object of a part, or null.
    GameObject* PartObject(std::string_view part) const;
    // What a part shows now (throw std::invalid_argument for an unknown part).
    const std::string& PartSprite(std::string_view part) const;
    Color PartColor(std::string_view part) const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Part {
        Ref<GameObject> object;
        const std::string* sprite = nullptr;  // last sent to the sink
        Color color{};
        bool sent = false;
    };

    void BuildParts();
    void DestroyParts();
    void BuildSetupPose();
    void WritePose(bool forceVisuals);
    void WriteSorting();
    size_t PartIndex(std::string_view part) const;
    Color FinalColor(const PartPose& p) const;

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<AnimationState> state_;
    std::vector<PartPose> setup_;
    std::vector<PartPose> pose_;
    std::vector<Part> parts_;
    std::shared_ptr<IAnimationVisualSink> sink_ = std::make_shared<SpriteRendererSink>();
    std::string skin_ = "default";
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    float timeScale_ = 1.0f;
    Color color_{};
    bool awake_ = false;
};

}  // namespace engine
