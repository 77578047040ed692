#include "Services/VideoPlaying/MediaPlayerSetter.h"

namespace app {

void MediaPlayerSetter::Initialize() {
    pool_->Init(mediaPlayerTemplate);
    presenter_->SetPresenters(first, second);
}

// A newer cartoon scene may already have handed over its own surfaces and players; those stay.
void MediaPlayerSetter::OnDestroy() {
    if (!presenter_ || !pool_) return;
    IVideoSurface* active = presenter_->ActiveSurface();
    if (active && active != first && active != second) return;
    presenter_->ClearPresenters();
    pool_->Clear();
}

}  // namespace app
