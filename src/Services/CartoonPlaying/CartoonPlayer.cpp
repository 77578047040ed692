#include "Services/CartoonPlaying/CartoonPlayer.h"

namespace app {

engine::Task<> CartoonPlayer::Play(CartoonNames cartoonName) {
    currentCartoon_ = cartoonName;
    analyticsService_.SendCartoonScreenAction(currentCartoon_, CartoonActionState::open);
    cartoon_ = cartoonsContainer_->GetCartoon(currentCartoon_);
    if (!cartoon_) co_return;
    // The cartoon stays alive for this play even if a later Play replaces it.
    std::shared_ptr<ICartoon> playing = cartoon_;
    co_await playing->Play();
    analyticsService_.SendCartoonScreenAction(cartoonName, CartoonActionState::done);
}

void CartoonPlayer::Pause() {
    if (cartoon_) cartoon_->Pause();
}

void CartoonPlayer::Resume() {
    if (cartoon_) cartoon_->Resume();
}

void CartoonPlayer::Stop() {
    if (cartoon_) cartoon_->Stop();
    analyticsService_.SendCartoonScreenAction(currentCartoon_, CartoonActionState::close);
}

}  // namespace app
