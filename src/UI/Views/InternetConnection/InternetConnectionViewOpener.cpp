/*
 * Turns the clip loader's no-connection event into a request for the no-connection view, without
 * waiting for the showing to end.
 */
#include "UI/Views/InternetConnection/InternetConnectionViewOpener.h"

#include "UI/Views/ViewService.h"

namespace app {

void InternetConnectionViewOpener::Initialize() {
    failed_ = clipsLoader_.OnInternetConnectionFailed().Subscribe(
        [this] { viewService_.PlayView(ViewNames::InternetConnection).Forget(); });
}

}  // namespace app
