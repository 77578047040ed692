/*
 * Spreads a switch over two waits of two frames and records which player is on top and which is
 * rising. Each handover of surfaces bumps a counter, and a switch compares it after every wait,
 * because its saved surface pointers may be stale by then.
 */
#include "Services/VideoPlaying/VideoPresenter.h"

#include "engine/tasks/Delay.h"

namespace app {

void VideoPresenter::SetPresenters(IVideoSurface* first, IVideoSurface* second) {
    active_ = first;
    background_ = second;
    onTop_.Reset();
    raising_.Reset();
    ++surfaces_;
}

void VideoPresenter::ClearPresenters() {
    for (IVideoSurface* s : {active_, background_})
        if (s) s->SetPlayer(nullptr);
    active_ = background_ = nullptr;
    onTop_.Reset();
    raising_.Reset();
    ++surfaces_;
}

void VideoPresenter::Release(const PlayerLease& player) {
    if (IsOnScreen(player)) return;
    pool_.Release(player);
}

engine::Task<> VideoPresenter::ShowUI(PlayerLease player) {
    IVideoSurface* raised = background_;
    IVideoSurface* covered = active_;
    if (!raised || !player) co_return;
    const uint64_t surfaces = surfaces_;
    raising_ = player;
    raised->SetPlayer(player.Get());
    raised->SetColor(engine::Color::White());

    co_await engine::DelayFrames(2);
    if (surfaces != surfaces_) co_return;
    raised->SetAsLastSibling();

    co_await engine::DelayFrames(2);
    if (surfaces != surfaces_) co_return;
    PlayerLease old = onTop_;
    onTop_ = player;
    // A later ShowUI may have marked its own player during the waits; that mark must stay.
    if (raising_ == player) raising_.Reset();
    // Showing the player already on top must not send it back to the pool.
    if (!(old == player)) pool_.Release(old);
    active_ = raised;
    background_ = covered;
}

}  // namespace app
