#pragma once
#include <cstdint>

#include "Services/VideoPlaying/IVideoSurface.h"
#include "Services/VideoPlaying/MediaPlayerPool.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"

namespace app {

// The cartoon's two stacked video surfaces and the gap-free switch between clips. ShowUI puts the next
// player on the surface behind, raises that surface above the other two frames later, and only two frames
// after that gives the old player back to the pool, so one surface always shows a picture.
//
// It tracks the player on top (and the one being raised): Release() of either leaves it on screen until a
// later switch covers it. The surfaces belong to the cartoon scene, which hands them over with
// SetPresenters and takes them back with ClearPresenters when it goes; a switch in flight then stops
// quietly. Main thread; project-wide.
class VideoPresenter {
public:
    using Inject = engine::Deps<MediaPlayerPool>;

    explicit VideoPresenter(MediaPlayerPool& pool) : pool_(pool) {}

    engine::Task<> ShowUI(PlayerLease player);
    // Gives the player back to the pool unless it is on screen or being raised.
    void Release(const PlayerLease& player);
    PlayerLease Get() { return pool_.Get(); }

    void SetPresenters(IVideoSurface* first, IVideoSurface* second);
    void ClearPresenters();

    // Whether the player is on screen, or on its way there.
    bool IsOnScreen(const PlayerLease& player) const { return player.Id() && (player == onTop_ || player == raising_); }
    // The lease of the player on the top surface; empty before the first switch of a scene.
    const PlayerLease& OnTop() const { return onTop_; }
    IVideoSurface* ActiveSurface() const { return active_; }
    IVideoSurface* BackgroundSurface() const { return background_; }

private:
    MediaPlayerPool& pool_;
    IVideoSurface* active_ = nullptr;
    IVideoSurface* background_ = nullptr;
    PlayerLease onTop_;
    PlayerLease raising_;
    uint64_t surfaces_ = 0;  // changes whenever the surfaces are handed over or taken back
};

}  // namespace app
