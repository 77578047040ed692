/*
 * Requests the loading view on each announced start; the unit ignores the request if loading has
 * ended by then.
 */
#include "UI/Views/Loading/LoadingViewOpener.h"

#include "UI/Views/ViewService.h"

namespace app {

void LoadingViewOpener::Initialize() {
    started_ = clipsLoader_.OnLoadingStarted().Subscribe([this] { viewService_.PlayView(ViewNames::Loading).Forget(); });
}

}  // namespace app
