#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "UI/Views/ParentalGate/ParentalGateCheck.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"

namespace app {

class ViewService;

// Puts an action behind the parental gate: shows the gate over whatever view is open and, once it has
// closed, calls the success callback when the right answer was tapped and the failure callback otherwise
// (also when the gate closed without an answer). Each check keeps its own result, so two gates shown close
// together cannot read each other's answer: a gate view takes the oldest check still waiting for its view.
class ParentalGateService {
public:
    using Inject = engine::Deps<ViewService>;
    explicit ParentalGateService(ViewService& viewService) : viewService_(viewService) {}

    // Callers start it without awaiting; it completes after the callback ran. A gate that could not be
    // shown fails the task and calls neither callback.
    engine::Task<> CheckParental(std::function<void()> successCallback, std::function<void()> failedCallback = {});

    // For a gate view when it is created: the check it answers (a fresh one when none waits, so a gate
    // opened without a check still works).
    std::shared_ptr<ParentalGateCheck> TakeCheck();

private:
    void Forget(const std::shared_ptr<ParentalGateCheck>& check);

    ViewService& viewService_;
    std::deque<std::shared_ptr<ParentalGateCheck>> waiting_;
};

}  // namespace app
