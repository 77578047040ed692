#include "Services/CartoonPlaying/CartoonPlayer.h"

namespace app {

engine::Task<bool> CartoonPlayer::Play(CartoonNames cartoonName) {
    currentCartoon_ = cartoonName;
    analyticsService_.SendCartoonScreenAction(currentCartoon_, CartoonActionState::open);
    cartoon_ = cartoonsContainer_->GetCartoon(currentCartoon_);
    if (!cartoon_) co_return false;
    // The cartoon stays alive for this play even if a later Play replaces it.
    std::shared_ptr<ICartoon> playing = cartoon_;
    bool playedToEnd = co_await playing->Play();
    // A cartoon stopped on the way (left for the map from an embedded game, or given up for want of a
    // connection) was not watched to its end.
    if (playedToEnd) analyticsService_.SendCartoonScreenAction(cartoonName, CartoonActionState::done);
    co_return playedToEnd;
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
