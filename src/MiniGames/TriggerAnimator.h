#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

// A small animation controller driven by named triggers: each trigger gives its object a short scale
// gesture ("Move" lifts it, "ToEmpty" puts it back, any other trigger punches it) and is announced by
// Triggered, so a richer animation can listen. Only scale is touched, so it never fights a move.
class TriggerAnimator : public engine::Component {
public:
    void SetTrigger(const std::string& name);
    const std::string& LastTrigger() const { return lastTrigger_; }

    engine::Event<const std::string&> Triggered;

private:
    std::string lastTrigger_;
};

}  // namespace app
