/*
 * Runs the view from opening to close. Start launches the backdrop fade, the button's growth and
 * the hand loop side by side, none waiting for another. A tap goes through Close to CloseAnimated,
 * and closing_ turns away repeated closes and ends the hand loop.
 */
#include "UI/Views/Continue/ContinueView.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void ContinueView::Construct(HelpHandService& helpHandService) { helpHandService_ = &helpHandService; }

void ContinueView::Start() {
    if (viewBlur) viewBlur->Show().Forget();
    if (button) {
        engine::ScaleTo(button->GetTransform(), 1.0f, buttonScalingDuration).SetLink(button->GetGameObject());
        clicked_ = button->OnClicked.Subscribe([this] { Close(); });
    }
    ShowHelpHand().Forget();
}

engine::Task<> ContinueView::ShowHelpHand() {
    if (!helpHandService_ || !button) co_return;
    engine::CancellationToken token = DestroyToken();
    while (!token.IsCancellationRequested()) {
        co_await engine::Delay(intervalForHelpHand, token);
        // A tap may come during the delay, so the flag is checked before another hand is created.
        if (closing_) co_return;
        HelpHandSequenceBuilder& builder =
            helpHandService_->Create(button->GetTransform(), {0, 0, -1}, HelpHandService::DefaultLayer);
        engine::Task<> demonstration = builder.Show(0.4f).Wait(0.3f).Click().Wait(0.3f).Hide().PlaySequence(token);
        co_await demonstration;
    }
}

void ContinueView::Close() {
    if (closing_) return;
    closing_ = true;
    CloseAnimated().Forget();
}

engine::Task<> ContinueView::CloseAnimated() {
    if (button) {
        button->SetBlock(true);
        engine::ScaleTo(button->GetTransform(), 0.0f, buttonScalingDuration).SetLink(button->GetGameObject());
    }
    // The backdrop's fade alone decides when FinishClose runs; without a backdrop it runs at once.
    if (viewBlur) co_await viewBlur->Hide();
    FinishClose();
}

}  // namespace app
