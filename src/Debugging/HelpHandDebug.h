#pragma once
#include "Services/HelpHand/HelpHandService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace app {

// Tries the help hand by hand: Play shows a hand on `parent` (0.4 s), moves it onto `target` in 2 s, clicks,
// waits 1 s and hides it, all bound to this component's life, then logs "Complete".
class HelpHandDebug : public engine::Component {
public:
    using ConstructInject = engine::Deps<HelpHandService>;

    engine::Transform* parent = nullptr;
    engine::Transform* target = nullptr;

    void Construct(HelpHandService& helpHandService) { helpHandService_ = &helpHandService; }

    engine::Task<> Play();

private:
    HelpHandService* helpHandService_ = nullptr;
};

}  // namespace app
