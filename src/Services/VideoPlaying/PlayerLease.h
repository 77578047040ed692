#pragma once
#include <cstdint>
#include <memory>

#include "Services/VideoPlaying/IMediaPlayer.h"

namespace app {

// A player the pool has made, with the number of the lease it is handed out under (0: free).
struct PooledPlayer {
    std::unique_ptr<IMediaPlayer> player;
    uint64_t lease = 0;
};

// One hand-out of a pooled player. It gives the player only while that hand-out lasts: once the player
// went back to the pool (and perhaps out again to someone else), or the pool was cleared, Get() is null,
// so whoever kept the lease can no longer touch the player.
class PlayerLease {
public:
    PlayerLease() = default;
    PlayerLease(std::weak_ptr<PooledPlayer> slot, uint64_t id) : slot_(std::move(slot)), id_(id) {}

    IMediaPlayer* Get() const {
        auto slot = slot_.lock();
        return slot && slot->lease == id_ && id_ != 0 ? slot->player.get() : nullptr;
    }
    IMediaPlayer* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    uint64_t Id() const { return id_; }
    bool operator==(const PlayerLease& other) const { return id_ == other.id_; }
    void Reset() { *this = PlayerLease(); }

private:
    friend class MediaPlayerPool;
    std::weak_ptr<PooledPlayer> slot_;
    uint64_t id_ = 0;
};

}  // namespace app
