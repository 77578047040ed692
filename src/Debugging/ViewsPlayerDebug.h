#pragma once
#include <vector>

#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "UI/Views/ViewNames.h"
#include "UI/Views/ViewService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// Tries the views by hand: PlayViewsSequence shows `views` one after another, bound to this component's
// life; TestParentalGate shows the parental gate and logs "Success" for a right answer and "Failed" for any
// other ending.
class ViewsPlayerDebug : public engine::Component {
public:
    using ConstructInject = engine::Deps<ViewService, ParentalGateService>;

    std::vector<ViewNames> views;

    void Construct(ViewService& viewService, ParentalGateService& parentalGateService) {
        viewService_ = &viewService;
        parentalGateService_ = &parentalGateService;
    }

    engine::Task<> PlayViewsSequence();
    engine::Task<> TestParentalGate();

private:
    ViewService* viewService_ = nullptr;
    ParentalGateService* parentalGateService_ = nullptr;
};

}  // namespace app
