#pragma once
#include "Services/RateApp/RateAppService.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app {

// Asks for a rating: "yes" opens the app's store page and then closes the view, "no" only closes it.
class RateUsView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::RateUs;
    using ConstructInject = engine::Deps<RateAppService>;
    void Construct(RateAppService& rateAppService);

    UIButton* yesButton = nullptr;
    UIButton* noButton = nullptr;

    void OpenLink();

protected:
    void Awake() override;

private:
    engine::Task<> OpenLinkAndClose();

    RateAppService* rateAppService_ = nullptr;
    engine::Subscription yes_;
    engine::Subscription no_;
};

}  // namespace app
