#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "Services/VideoPlaying/MediaReference.h"
#include "Services/VideoPlaying/PlayerLease.h"
#include "Services/VideoPlaying/VideoPresenter.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/video/MediaError.h"

namespace app {

// One clip on one pooled player, taken at creation and held under a lease until Release() or destruction;
// once the lease has ended every operation on the player does nothing, so a released clip can never drive
// a player that has gone to another clip. Always owned by a shared_ptr (its tasks keep it alive).
//
// Preload opens the clip paused at its first picture. Play starts a clip resting there at once, so a
// prepared clip (the next part's, a question's answers) shows without waiting for a fresh picture; any
// other clip it opens anew from its start (after a preload still under way, which it waits for; a clip that
// is on screen, played again, is opened on a free player, so its picture stays up meanwhile). It then has
// the presenter switch the clip on screen and completes when it has finished. A clip whose file is missing or broken fails Preload and Play with VideoClipError
// instead of waiting for a picture that never comes; a clip that breaks while playing ends as finished,
// with an error line. Waits end with OperationCanceled when the token of the last Play (or the one given
// to Preload) is cancelled; the player is then left as it was.
class CustomVideoClip : public std::enable_shared_from_this<CustomVideoClip> {
public:
    static constexpr double FramesPerSecond = 30.0;

    CustomVideoClip(VideoPresenter& presenter, const MediaReference& reference, std::filesystem::path dataFolder);
    ~CustomVideoClip();
    CustomVideoClip(const CustomVideoClip&) = delete;
    CustomVideoClip& operator=(const CustomVideoClip&) = delete;

    engine::Task<> Preload(engine::CancellationToken cancellationToken = {});
    engine::Task<> Play(engine::CancellationToken cancellationToken);
    void Pause();
    // Plays on unless the clip has finished.
    void Resume();
    // Closes the media; the player stays taken.
    void Stop();
    void Mute();
    void Release();
    engine::Task<> Seek(double second);
    engine::Task<> Seek(int frame);

    bool IsFinished() const;
    bool IsPreloading() const { return isPreloading_; }
    bool IsShowing() const { return isShowing_; }
    const PlayerLease& MediaPlayer() const { return lease_; }
    const MediaReference& Reference() const { return reference_; }

private:
    void Listen();
    void ThrowIfFailed() const;
    // Open at its first picture, never started, not on screen.
    bool RestsOnFirstPicture() const;
    engine::Task<> WaitForSeek();

    VideoPresenter& presenter_;
    MediaReference reference_;
    std::filesystem::path file_;
    PlayerLease lease_;
    engine::Subscription firstFrame_;
    engine::Subscription seeked_;
    engine::Subscription failed_;
    bool isSeeking_ = false;
    bool isReadyToPlay_ = false;
    bool isPreloading_ = false;
    bool isShowing_ = false;
    bool started_ = false;
    std::optional<engine::MediaError> error_;
    engine::CancellationToken cancellationToken_;
};

}  // namespace app
