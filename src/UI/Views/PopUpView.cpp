/*
 * Closes at once by default; a view without a service only turns inactive.
 */
#include "UI/Views/PopUpView.h"

#include "UI/Views/ViewService.h"

namespace app {

void PopUpView::Close() { FinishClose(); }

void PopUpView::FinishClose() {
    if (viewService_) viewService_->SetCurrentView(ViewNames::None);
    SetActive(false);
}

}  // namespace app
