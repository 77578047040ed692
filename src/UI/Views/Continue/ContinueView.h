#pragma once
#include "Services/HelpHand/HelpHandService.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Effects/ViewBlur.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app {

// One button that grows in over a fading-in backdrop, with a pointing hand tapping it every few seconds
// until the child taps it; then the button shrinks, the backdrop fades out and the view closes. The hand's
// loop ends with the view.
class ContinueView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::Continue;
    using ConstructInject = engine::Deps<HelpHandService>;
    void Construct(HelpHandService& helpHandService);

    UIButton* button = nullptr;  // starts at scale 0
    ViewBlur* viewBlur = nullptr;
    float buttonScalingDuration = 1.0f;
    float intervalForHelpHand = 3.0f;

    void Close() override;

protected:
    void Start() override;

private:
    engine::Task<> ShowHelpHand();
    engine::Task<> CloseAnimated();

    HelpHandService* helpHandService_ = nullptr;
    engine::Subscription clicked_;
    bool closing_ = false;
};

}  // namespace app
