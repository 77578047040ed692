/*
 * Plays rig animations on a tree of child objects. Update advances the animation state; LateUpdate
 * has it work out the current pose from the setup pose, and WritePose copies the result to the
 * child transforms and the visual sink. The setup pose, current pose and part list share the rig's
 * part order, so one index addresses the same part in each. Child objects exist only from Awake
 * on; settings made earlier are kept and written then.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
constexpr float kPixelsPerUnit = 100.0f;
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    SetSkeletonData(std::move(data));
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) throw std::invalid_argument("SkeletonAnimation needs rig data");
    if (state_) state_->ClearTracks();
    // This may free the old rig, into which the sprite pointers of both poses still point. They
    // must not be read until the two poses are rebuilt below.
    data_ = std::move(data);
    state_ = std::make_unique<AnimationState>(data_);
    // Reset before BuildSetupPose, which looks up the skin by this name.
    skin_ = "default";
    BuildSetupPose();
    pose_ = setup_;
    if (awake_) {
        DestroyParts();
        BuildParts();
        WriteSorting();
        WritePose(true);
    }
}

const SkeletonData& SkeletonAnimation::Data() const {
    if (!data_) throw std::logic_error("SkeletonAnimation has no rig");
    return *data_;
}

AnimationState& SkeletonAnimation::State() {
    if (!state_) throw std::logic_error("SkeletonAnimation has no rig");
    return *state_;
}

const AnimationState& SkeletonAnimation::State() const {
    if (!state_) throw std::logic_error("SkeletonAnimation has no rig");
    return *state_;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    return State().SetAnimation(track, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop,
                                                            float delay) {
    return State().AddAnimation(track, name, loop, delay);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    return state_ ? state_->GetCurrent(track) : nullptr;
}

void SkeletonAnimation::ClearTracks() {
    if (state_) state_->ClearTracks();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (state_) state_->ClearTrack(track);
}

void SkeletonAnimation::SetToSetupPose() {
    pose_ = setup_;
    WritePose(false);
}

void SkeletonAnimation::SetColor(Color color) {
    color_ = color;
    WritePose(false);
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
    if (!Data().FindSkin(skin)) {
        throw std::invalid_argument(fmt::format("rig '{}' has no skin '{}' (has: {})", data_->Name(), skin,
                                                fmt::join(data_->SkinNames(), ", ")));
    }
    skin_ = std::string(skin);
    BuildSetupPose();
    // Only sprites that no animation keyed follow the new skin at once. Transforms and tints in
    // the current pose stay as they are.
    for (size_t i = 0; i < pose_.size(); ++i) {
        if (!pose_[i].spriteKeyed) pose_[i].sprite = setup_[i].sprite;
    }
    WritePose(false);
}

void SkeletonAnimation::SetSortingLayer(std::string layer) {
    // The result is dropped: the call is here so that an unknown name throws before the layer
    // changes.
    SortingLayers::IndexOf(layer);
    sortingLayer_ = std::move(layer);
    WriteSorting();
}

void SkeletonAnimation::SetSortingOrder(int order) {
    sortingOrder_ = order;
    WriteSorting();
}

void SkeletonAnimation::SetVisualSink(std::shared_ptr<IAnimationVisualSink> sink) {
    sink_ = std::move(sink);
    WriteSorting();
    // A new sink has received nothing yet, so every sprite and colour is sent even if unchanged.
    WritePose(true);
}

GameObject* SkeletonAnimation::PartObject(std::string_view part) const {
    if (!data_) return nullptr;
    int i = data_->FindPart(part);
    // Before Awake the rig knows the part but the part list is still empty, hence the size check.
    if (i < 0 || static_cast<size_t>(i) >= parts_.size()) return nullptr;
    return parts_[static_cast<size_t>(i)].object.Get();
}

size_t SkeletonAnimation::PartIndex(std::string_view part) const {
    int i = Data().FindPart(part);
    if (i < 0) throw std::invalid_argument(fmt::format("rig '{}' has no part '{}'", data_->Name(), part));
    return static_cast<size_t>(i);
}

const std::string& SkeletonAnimation::PartSprite(std::string_view part) const {
    return *pose_[PartIndex(part)].sprite;
}

Color SkeletonAnimation::PartColor(std::string_view part) const {
    return FinalColor(pose_[PartIndex(part)]);
}

Color SkeletonAnimation::FinalColor(const PartPose& p) const {
    Color c = color_ * p.color;
    // The part's alpha scales the alpha of the colour product: 0.8 with a part alpha of 0.5 gives
    // 0.4.
    c.a *= p.alpha;
    return c;
}

void SkeletonAnimation::Awake() {
    // Set even without a rig, so that a later SetSkeletonData knows to build the parts itself.
    awake_ = true;
    if (!data_) return;
    BuildParts();
    WriteSorting();
    WritePose(true);
}

void SkeletonAnimation::Update() {
    if (state_) state_->Update(Runtime::Current().GetTime().deltaTime * timeScale_);
}

void SkeletonAnimation::LateUpdate() {
    // When Apply returns false nothing is written, and the parts keep their last transforms and
    // visuals.
    if (state_ && state_->Apply(setup_, pose_)) WritePose(false);
}

void SkeletonAnimation::BuildSetupPose() {
    setup_.clear();
    for (auto& part : data_->Parts()) {
        PartPose p;
        p.x = part.x;
        p.y = part.y;
        p.rotation = part.rotation;
        p.scaleX = part.scaleX;
        p.scaleY = part.scaleY;
        // Points at the rig's own string, so the loop must iterate by reference and data_ must
        // outlive the pose.
        p.sprite = &part.sprite;
        setup_.push_back(p);
    }
    // The skin overrides just the parts it lists; the others keep the sprite from the part data.
    if (auto* skin = data_->FindSkin(skin_)) {
        for (auto& [part, sprite] : *skin) setup_[static_cast<size_t>(part)].sprite = &sprite;
    }
}

void SkeletonAnimation::BuildParts() {
    parts_.clear();
    for (auto& part : data_->Parts()) {
        // Parse accepts a parent only if it comes before its child, so the parent's entry is
        // already in the list. If its object is gone, the part hangs from the rig's own object.
        GameObject* parent = part.parent < 0 ? &GetGameObject()
                                             : parts_[static_cast<size_t>(part.parent)].object.Get();
        if (!parent) parent = &GetGameObject();
        Part p;
        p.object = &parent->CreateChild(part.name);
        parts_.push_back(p);
    }
}

void SkeletonAnimation::DestroyParts() {
    for (auto& p : parts_) {
        if (auto* o = p.object.Get()) o->Destroy();
    }
    parts_.clear();
}

void SkeletonAnimation::WriteSorting() {
    if (!sink_) return;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (auto* o = parts_[i].object.Get()) sink_->SetSorting(*o, sortingLayer_, sortingOrder_, data_->Parts()[i].order);
    }
}

void SkeletonAnimation::WritePose(bool forceVisuals) {
    for (size_t i = 0; i < parts_.size() && i < pose_.size(); ++i) {
        GameObject* o = parts_[i].object.Get();
        if (!o) continue;
        const PartPose& p = pose_[i];
        Transform& t = o->GetTransform();
        // The pose has no depth, so the child's current z is read back and kept.
        float z = t.LocalPosition().z;
        t.SetLocalPosition({p.x / kPixelsPerUnit, p.y / kPixelsPerUnit, z});
        t.SetLocalRotation(p.rotation);
        t.SetLocalScale({p.scaleX, p.scaleY, 1.0f});
        if (!sink_) continue;
        Part& part = parts_[i];
        Color c = FinalColor(p);
        // A part that was never sent is written in full, whatever the caller asked for.
        bool force = forceVisuals || !part.sent;
        // Compares the text, not the pointers, so two equal keys stored in different places cause
        // no call.
        if (force || !part.sprite || *part.sprite != *p.sprite) sink_->SetSprite(*o, *p.sprite);
        if (force || !(part.color == c)) sink_->SetColor(*o, c);
        part.sprite = p.sprite;
        part.color = c;
        part.sent = true;
    }
}

}  // namespace engine
