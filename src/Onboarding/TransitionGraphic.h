#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace app {

// The curtain drawing: the parts of a rig (content/anims/<rig>.json) as sprites under this object, and its
// named animations played on one track by tweening the parts' keyed properties. Rig units are screen pixels
// (y up), 100 to a world unit. Setting an animation replaces the one that plays.
class TransitionGraphic : public engine::Component {
public:
    static constexpr float PixelsPerUnit = 100.0f;

    // Builds the parts as children; reads the rig from the built content, or leaves the graphic empty (no
    // animations) when the rig cannot be read.
    void Build(const std::string& rigName, int sortingLayer);
    void BuildFrom(const nlohmann::json& rig, int sortingLayer);

    bool HasAnimation(const std::string& name) const { return animations_.contains(name); }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    // Plays `name` from its start, not looping; unknown names are ignored.
    void SetAnimation(const std::string& name);
    const std::string& CurrentAnimation() const { return current_; }

private:
    struct Key {
        float t;
        float v;
    };
    struct Timeline {
        std::string part;
        std::string property;
        std::vector<Key> keys;
    };
    struct Animation {
        float duration = 0.0f;
        std::vector<Timeline> timelines;
    };

    void Apply(engine::GameObject& part, const std::string& property, float value);

    std::map<std::string, engine::GameObject*> parts_;
    std::map<std::string, Animation> animations_;
    engine::Sequence playing_;
    std::string current_;
    float timeScale_ = 1.0f;
};

}  // namespace app
