#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// One pointer-hand demonstration as plain steps, built in one go and handed to IHelpHand::PlaySequence.
// Targets are weak: a step whose target is gone ends the sequence. The hand draws on the sorting layer
// named by OnLayer, or on the hints' own layer ("HelpHand") when none is named, at the order given by
// InSortingOrder (0 when none is given).
struct HelpHandStep {
    enum class Kind { Show, MoveTo, Click, Wait, Hide, AttachTo, Move };
    Kind kind = Kind::Show;
    float duration = 0.0f;
    engine::Ref<engine::GameObject> target;  // MoveTo (followed while it moves), AttachTo
    engine::Vector3 offset{};                // AttachTo; Move: the world position to go to
    std::function<bool()> until;             // AttachTo: rides along until this holds
};

class HelpHandSequence {
public:
    explicit HelpHandSequence(engine::Vector3 start) : start_(start) {}

    HelpHandSequence& Show(float duration) { return Add(HelpHandStep::Kind::Show, duration); }
    HelpHandSequence& MoveTo(engine::GameObject& target, float duration) {
        return Add(HelpHandStep::Kind::MoveTo, duration, &target);
    }
    // Straight to a fixed world position (x and y; the hand keeps its own z).
    HelpHandSequence& Move(engine::Vector3 position, float duration) {
        return Add(HelpHandStep::Kind::Move, duration, nullptr, position);
    }
    HelpHandSequence& Click() { return Add(HelpHandStep::Kind::Click); }
    HelpHandSequence& Wait(float seconds) { return Add(HelpHandStep::Kind::Wait, seconds); }
    HelpHandSequence& Hide() { return Add(HelpHandStep::Kind::Hide); }
    HelpHandSequence& AttachTo(engine::GameObject& target, std::function<bool()> until, engine::Vector3 offset) {
        return Add(HelpHandStep::Kind::AttachTo, 0.0f, &target, offset, std::move(until));
    }

    HelpHandSequence& OnLayer(std::string layer) {
        layer_ = std::move(layer);
        return *this;
    }

    HelpHandSequence& InSortingOrder(int order) {
        sortingOrder_ = order;
        return *this;
    }

    engine::Vector3 Start() const { return start_; }
    // Empty for the hints' own layer.
    const std::string& Layer() const { return layer_; }
    const std::optional<int>& SortingOrder() const { return sortingOrder_; }
    const std::vector<HelpHandStep>& Steps() const { return steps_; }

private:
    HelpHandSequence& Add(HelpHandStep::Kind kind, float duration = 0.0f, engine::GameObject* target = nullptr,
                          engine::Vector3 offset = {}, std::function<bool()> until = nullptr) {
        HelpHandStep step;
        step.kind = kind;
        step.duration = duration;
        step.target = engine::Ref<engine::GameObject>(target);
        step.offset = offset;
        step.until = std::move(until);
        steps_.push_back(std::move(step));
        return *this;
    }

    engine::Vector3 start_;
    std::string layer_;
    std::optional<int> sortingOrder_;
    std::vector<HelpHandStep> steps_;
};

}  // namespace app
