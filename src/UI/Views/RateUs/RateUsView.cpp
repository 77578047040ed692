#include "UI/Views/RateUs/RateUsView.h"

#include "engine/scene/GameObject.h"

namespace app {

void RateUsView::Construct(RateAppService& rateAppService) { rateAppService_ = &rateAppService; }

void RateUsView::Awake() {
    if (yesButton) yes_ = yesButton->OnClicked.Subscribe([this] { OpenLink(); });
    if (noButton) no_ = noButton->OnClicked.Subscribe([this] { Close(); });
}

void RateUsView::OpenLink() { OpenLinkAndClose().Forget(); }

engine::Task<> RateUsView::OpenLinkAndClose() {
    if (!rateAppService_ || !Active()) co_return;
    engine::Ref<RateUsView> self(this);
    co_await rateAppService_->RateAndReview();
    // The store page may take the view's scene with it before the opening completes.
    if (RateUsView* view = self.Get(); view && !view->GetGameObject().IsDestroying()) view->Close();
}

}  // namespace app
