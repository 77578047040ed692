/*
 * Retries the downloads from a button tap, if there is a connection by then.
 */
#include "UI/Views/InternetConnection/InternetConnectionView.h"

namespace app {

void InternetConnectionView::Construct(IClipsDownloads& clipsLoader, InternetConnectionService& internet) {
    clipsLoader_ = &clipsLoader;
    internet_ = &internet;
}

void InternetConnectionView::Start() {
    if (tryAgainButton) tryAgain_ = tryAgainButton->OnClicking.Subscribe([this] { TryAgain(); });
}

void InternetConnectionView::TryAgain() {
    if (!internet_ || !clipsLoader_ || !internet_->HasConnection()) return;
    // Closes before restarting, because the opener's request after another failure is dropped
    // while this view is still current.
    Close();
    clipsLoader_->LoadAll().Forget();
}

}  // namespace app
