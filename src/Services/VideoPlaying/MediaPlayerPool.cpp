/*
 * Reuses free players and numbers every hand-out, so an old lease can be told from the current
 * one. The pool holds the shared pointers to its slots, while leases hold weak ones.
 */
#include "Services/VideoPlaying/MediaPlayerPool.h"

#include <stdexcept>

namespace app {

void MediaPlayerPool::Init(Template makePlayer) { template_ = std::move(makePlayer); }

PlayerLease MediaPlayerPool::Get() {
    std::shared_ptr<PooledPlayer> slot;
    for (auto& p : players_) {
        if (p->lease == 0) {
            slot = p;
            break;
        }
    }
    if (!slot) {
        if (!template_) throw std::logic_error("MediaPlayerPool: no player template; the cartoon scene sets it");
        slot = std::make_shared<PooledPlayer>();
        slot->player = template_();
        players_.push_back(slot);
    }
    // Numbers are not reused: a slot freed from lease 1 may go out as lease 2, and lease 1 then no
    // longer matches.
    slot->lease = nextLease_++;
    // A player comes out as a fresh one would: whoever muted it before has let it go.
    slot->player->SetMuted(false);
    slot->player->SetVolume(1.0f);
    return PlayerLease(slot, slot->lease);
}

void MediaPlayerPool::Release(const PlayerLease& lease) {
    auto slot = lease.slot_.lock();
    // A stale lease must not close a player that now serves another clip.
    if (!slot || slot->lease != lease.id_ || lease.id_ == 0) return;
    slot->player->Close();
    slot->lease = 0;
}

void MediaPlayerPool::Clear() {
    players_.clear();
    OnCleared.Raise();
}

size_t MediaPlayerPool::ActiveCount() const {
    size_t n = 0;
    for (auto& p : players_) n += p->lease != 0;
    return n;
}

}  // namespace app
