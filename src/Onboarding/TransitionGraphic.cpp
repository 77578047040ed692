/*
 * Reads a rig from JSON into child objects and keyed timelines, and plays an animation by turning
 * each pair of neighbouring keys into a linear tween within one sequence. Build opens the file and
 * passes the parsed document to BuildFrom, which fills the maps of parts and animations.
 * SetAnimation works from those maps, so it has nothing to play until a rig has been built. A
 * timeline finds its part by name at play time, and one that names an unknown part is skipped.
 */
#include "Onboarding/TransitionGraphic.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void TransitionGraphic::Build(const std::string& rigName, int sortingLayer) {
    std::filesystem::path path = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / (rigName + ".json");
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("The curtain rig {} is missing; the curtain has no drawing", path.string());
        return;
    }
    // Text that is not valid JSON and a rig lacking a required field both throw, and both end here
    // as a warning.
    try {
        BuildFrom(nlohmann::json::parse(in), sortingLayer);
    } catch (const std::exception& e) {
        engine::Log::Warning("The curtain rig {} cannot be read: {}", path.string(), e.what());
    }
}

void TransitionGraphic::BuildFrom(const nlohmann::json& rig, int sortingLayer) {
    // Fields read with at() are required and throw when absent; those read with value() fall back
    // to a default. So a part needs a name, while its position, scale, order and sprite are
    // optional.
    for (const auto& p : rig.at("parts")) {
        auto name = p.at("name").get<std::string>();
        auto& part = GetGameObject().CreateChild(name);
        // Rig pixels become world units: an x of 250 gives 2.5.
        part.GetTransform().SetLocalPosition(
            {p.value("x", 0.0f) / PixelsPerUnit, p.value("y", 0.0f) / PixelsPerUnit, 0.0f});
        part.GetTransform().SetLocalScale({p.value("scaleX", 1.0f), p.value("scaleY", 1.0f), 1.0f});
        auto& renderer = part.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayer(sortingLayer);
        renderer.SetSortingOrder(p.value("order", 0));
        if (auto sprite = p.value("sprite", std::string()); !sprite.empty()) {
            // Caught for each part on its own: a part whose picture fails to load is still
            // registered below, so timelines can move it and the remaining parts are still built.
            try {
                renderer.SetSprite(engine::Sprite::Load(sprite, PixelsPerUnit));
            } catch (const std::exception& e) {
                engine::Log::Warning("Curtain part {} has no picture: {}", name, e.what());
            }
        }
        // Names should be unique within a rig: a repeated one replaces the earlier entry, and the
        // earlier object can then no longer be animated.
        parts_[name] = &part;
    }
    for (const auto& [name, a] : rig.at("animations").items()) {
        Animation animation;
        animation.duration = a.value("duration", 0.0f);
        for (const auto& t : a.at("timelines")) {
            Timeline timeline{t.at("part").get<std::string>(), t.at("property").get<std::string>(), {}};
            // Keys keep the order of the rig and are not sorted. SetAnimation pairs neighbours and
            // subtracts their times, so the rig must list them by rising t.
            for (const auto& k : t.at("keys")) timeline.keys.push_back({k.at("t").get<float>(), k.at("v").get<float>()});
            animation.timelines.push_back(std::move(timeline));
        }
        animations_[name] = std::move(animation);
    }
}

// The scale is also stored, so animations set later start with it.
void TransitionGraphic::SetTimeScale(float scale) {
    timeScale_ = scale;
    if (playing_.IsActive()) playing_.SetTimeScale(scale);
}

// Changes one axis and writes the others back as they are now, so x and y timelines can run on the
// same part together. Positions are converted from pixels, rotation is passed on unscaled, and an
// unknown property changes nothing.
void TransitionGraphic::Apply(engine::GameObject& part, const std::string& property, float value) {
    auto& t = part.GetTransform();
    auto p = t.LocalPosition();
    if (property == "x") {
        t.SetLocalPosition({value / PixelsPerUnit, p.y, p.z});
    } else if (property == "y") {
        t.SetLocalPosition({p.x, value / PixelsPerUnit, p.z});
    } else if (property == "rotation") {
        t.SetLocalRotation(value);
    }
}

void TransitionGraphic::SetAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    // The old sequence goes before the first keys are applied below, so its tweens cannot write
    // over the new pose.
    if (playing_.IsActive()) playing_.Kill();
    current_ = name;
    auto sequence = engine::Sequence::Create();
    for (const auto& timeline : it->second.timelines) {
        auto part = parts_.find(timeline.part);
        if (part == parts_.end() || timeline.keys.empty()) continue;
        engine::GameObject* object = part->second;
        // Puts the part at its first key at once, even when that key's time is later than zero.
        // For a timeline with a single key this is all that happens.
        Apply(*object, timeline.property, timeline.keys.front().v);
        for (size_t i = 1; i < timeline.keys.size(); ++i) {
            const Key from = timeline.keys[i - 1];
            const Key to = timeline.keys[i];
            std::string property = timeline.property;
            // For x keys (t 0, v 0) and (t 0.5, v 200), this is a tween of 0.5 seconds inserted at
            // 0 that moves the part from 0 to 2 units. The lambda copies the property name because
            // it runs after this loop has ended.
            auto step = engine::Tween::Value(from.v, to.v, to.t - from.t,
                                             [this, object, property](float v) { Apply(*object, property, v); });
            // The callback holds plain pointers to the part and to this component, so the step is
            // linked to the part and the whole sequence to this object.
            step.SetEase(engine::Ease::Linear).SetLink(*object);
            sequence.Insert(from.t, step);
        }
    }
    sequence.SetLink(GetGameObject());
    sequence.SetTimeScale(timeScale_);
    playing_ = sequence;
}

}  // namespace app
