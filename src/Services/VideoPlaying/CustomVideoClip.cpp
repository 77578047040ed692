/*
 * Drives one leased player through opening, resting on the first picture, showing, playing and
 * release. Player events only set flags, and the tasks poll those flags together with the error
 * and the lease, so a failure or a lost player also ends a wait. Each task that waits on the
 * player holds a shared pointer to the clip, so the clip outlives its callers' interest in it.
 */
#include "Services/VideoPlaying/CustomVideoClip.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Services/VideoPlaying/VideoClipError.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

CustomVideoClip::CustomVideoClip(VideoPresenter& presenter, const MediaReference& reference,
                                 std::filesystem::path dataFolder)
    : presenter_(presenter), reference_(reference), file_(reference.Resolve(dataFolder)), lease_(presenter.Get()) {
    Listen();
}

CustomVideoClip::~CustomVideoClip() { Release(); }

void CustomVideoClip::Listen() {
    IMediaPlayer* player = lease_.Get();
    // The handlers check the lease: the player may since have gone to another clip.
    firstFrame_ = player->FirstFrameReady().Subscribe([this] {
        if (lease_) isReadyToPlay_ = true;
    });
    seeked_ = player->FinishedSeeking().Subscribe([this] {
        if (lease_) isSeeking_ = false;
    });
    failed_ = player->Error().Subscribe([this](const engine::MediaError& e) {
        if (lease_) error_ = e;
    });
}

// The media error is tested first, so a clip that broke and was then released still reports why it
// could not play.
void CustomVideoClip::ThrowIfFailed() const {
    if (error_) throw VideoClipError(fmt::format("The clip {} cannot be played: {}", reference_.path, error_->message));
    if (!lease_) throw std::logic_error(fmt::format("The clip {} has been released", reference_.path));
}

engine::Task<> CustomVideoClip::Preload(engine::CancellationToken cancellationToken) {
    auto keep = shared_from_this();
    // A default token leaves the stored one in place, so the Preload calls made inside Play stay
    // cancellable by Play's token.
    if (cancellationToken.CanBeCanceled()) cancellationToken_ = cancellationToken;
    if (isPreloading_ && isReadyToPlay_) co_return;
    if (!lease_) ThrowIfFailed();
    // Opening again the player on screen would blank the screen until its first picture: the clip moves to
    // a free player, and the one on screen stays there until the switch covers it.
    if (presenter_.IsOnScreen(lease_)) {
        presenter_.Release(lease_);
        lease_ = presenter_.Get();
        // The subscriptions still point at the old player, so they must be replaced before the new
        // one is opened.
        Listen();
    }

    isShowing_ = false;
    isReadyToPlay_ = false;
    isPreloading_ = true;
    started_ = false;
    error_.reset();
    lease_->Open(file_, false);
    // Picture, error and lost lease all end the wait; ThrowIfFailed then turns the last two into
    // exceptions, so the Pause below has a player to act on.
    auto settled = [this] { return isReadyToPlay_ || error_.has_value() || !lease_; };
    try {
        co_await engine::WaitUntil(settled, cancellationToken_);
    } catch (...) {
        // A cancelled wait must clear the flag too, or a later Play would wait for a preload that
        // no longer runs.
        isPreloading_ = false;
        throw;
    }
    isPreloading_ = false;
    ThrowIfFailed();
    lease_->Pause();
}

bool CustomVideoClip::RestsOnFirstPicture() const {
    IMediaPlayer* player = lease_.Get();
    return player && isReadyToPlay_ && !started_ && !error_ && player->HasPicture() && !player->IsFinished() &&
           !presenter_.IsOnScreen(lease_);
}

engine::Task<> CustomVideoClip::Play(engine::CancellationToken cancellationToken) {
    auto keep = shared_from_this();
    cancellationToken_ = cancellationToken;
    if (isPreloading_) {
        auto preloading = [this] { return isPreloading_; };
        co_await engine::WaitWhile(preloading, cancellationToken_);
        ThrowIfFailed();
        // Not ready and not failed means the earlier preload was cancelled, so the clip is opened
        // afresh under this call's token.
        if (!isReadyToPlay_) co_await Preload();
    } else if (!RestsOnFirstPicture()) {
        co_await Preload();
    }

    // From here the clip no longer counts as resting on its first picture, so another Play opens
    // it again from the start.
    started_ = true;
    lease_->SetVolume(1.0f);
    lease_->Play();
    co_await presenter_.ShowUI(lease_);
    isShowing_ = true;

    // The lease is tested before it is dereferenced, because its arrow operator yields null once
    // the player has gone back to the pool.
    auto ended = [this] { return error_.has_value() || !lease_ || lease_->IsFinished(); };
    co_await engine::WaitUntil(ended, cancellationToken_);
    if (error_) engine::Log::Error("The clip {} broke off while playing: {}", reference_.path, error_->message);
}

void CustomVideoClip::Pause() {
    if (auto* p = lease_.Get()) p->Pause();
}

void CustomVideoClip::Resume() {
    if (auto* p = lease_.Get(); p && !p->IsFinished()) p->Play();
}

void CustomVideoClip::Stop() {
    if (auto* p = lease_.Get()) p->Close();
}

void CustomVideoClip::Mute() {
    if (auto* p = lease_.Get()) p->SetMuted(true);
}

void CustomVideoClip::Release() {
    // The id is zero after the first release, so the destructor may follow an explicit Release
    // without releasing twice.
    if (!lease_.Id()) return;
    presenter_.Release(lease_);
    lease_.Reset();
    firstFrame_.Reset();
    seeked_.Reset();
    failed_.Reset();
}

bool CustomVideoClip::IsFinished() const {
    auto* p = lease_.Get();
    return p && p->IsFinished();
}

engine::Task<> CustomVideoClip::Seek(double second) {
    auto keep = shared_from_this();
    if (!lease_) co_return;
    isSeeking_ = true;
    lease_->Seek(second);
    co_await WaitForSeek();
}

// At 30 frames per second, frame 45 becomes second 1.5.
engine::Task<> CustomVideoClip::Seek(int frame) { return Seek(static_cast<double>(frame) / FramesPerSecond); }

engine::Task<> CustomVideoClip::WaitForSeek() {
    // An error or a lost lease ends the wait as well, since the finished-seeking handler may then
    // never clear the flag.
    auto seeking = [this] { return isSeeking_ && !error_ && lease_; };
    co_await engine::WaitWhile(seeking, cancellationToken_);
}

}  // namespace app
