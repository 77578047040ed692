/*
 * Prepares one video clip and plays it. Preload makes sure the file is there and has OpenClip open
 * it up to its first picture; Play then runs the clip that was opened, with the token of that
 * opening. A background and a foreground preparation of the same part can overlap, and isOpening_
 * and isReadyToPlay_ keep them from opening the clip twice.
 */
#include "Cartoons/CartoonsParts/PlayClipCartoonPart.h"

#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

PlayClipCartoonPart::PlayClipCartoonPart(VideoPlayer& videoPlayer, ClipNames clipName,
                                         ICartoonClips& clipsLoader, ViewService& viewService,
                                         IInternetConnection& internetConnectionService)
    : videoPlayer_(videoPlayer),
      clipName_(clipName),
      clipsLoader_(clipsLoader),
      retry_(clipsLoader, viewService, internetConnectionService) {}

bool PlayClipCartoonPart::Downloaded() const { return clipsLoader_.CheckIfContentDownloaded(std::vector<ClipNames>(1, clipName_)); }

engine::Task<> PlayClipCartoonPart::Preload(engine::CancellationToken cancellationToken, bool isBackgroundLoading) {
    auto keep = shared_from_this();
    isCancelled_ = false;
    // g++ 12 cannot keep a braced list inside a coroutine's await: the list is built first.
    std::vector<ClipNames> clip(1, clipName_);
    // The result is ignored on purpose: a load can complete without having fetched this clip, so
    // the presence of the file decides.
    co_await retry_.Load(clip, isBackgroundLoading);
    if (!Downloaded() && !isBackgroundLoading) {
        bool downloaded = co_await retry_.UntilDownloaded(clip, cancellationToken, false);
        if (!downloaded) {
            engine::Log::Error("The clip {} is not on the device; the cartoon stops", PartName());
            isCancelled_ = true;
            co_return;
        }
    }
    // Usual case when the background preparation finished during the previous part: the opened
    // clip is kept.
    if (isReadyToPlay_) co_return;
    // The other preparation of this part is opening the clip: its clip is the one to keep.
    if (isOpening_) {
        std::function<bool()> opening = [this] { return isOpening_; };
        co_await engine::WaitWhile(opening, cancellationToken);
        // A foreground call whose predecessor failed goes on and tries to open the clip itself; a
        // background call leaves that to the foreground.
        if (isReadyToPlay_ || isBackgroundLoading) co_return;
    }
    // Reached without a file by a background preparation, which ends without marking the part as
    // cancelled.
    if (!Downloaded()) co_return;

    if (co_await OpenClip(cancellationToken)) co_return;
    // The stored file does not open: it is fetched once more, and in the background left to the foreground.
    clipsLoader_.RemoveClip(clipName_);
    if (isBackgroundLoading) co_return;
    bool downloaded = co_await retry_.UntilDownloaded(clip, cancellationToken, false);
    // The second opening is the last try. When the file is missing the opening is skipped, and
    // either failure cancels the part, which makes the cartoon stop.
    if (!downloaded || !(co_await OpenClip(cancellationToken))) {
        engine::Log::Error("The clip {} cannot be played; the cartoon stops", PartName());
        isCancelled_ = true;
    }
}

// True means that the clip is open and the part is ready. A failed opening is logged and gives
// false; a cancellation by the caller is thrown on.
engine::Task<bool> PlayClipCartoonPart::OpenClip(engine::CancellationToken cancellationToken) {
    auto keep = shared_from_this();
    cancellationToken_ = cancellationToken;
    std::shared_ptr<CustomVideoClip> clip = videoPlayer_.GetClip(clipName_);
    videoClip_ = clip;
    isOpening_ = true;
    // The linked source fires for either cause, the caller's cancellation or the time limit, so
    // the handler below has to ask the caller's own token which one it was.
    auto timeout = engine::CancellationTokenSource::CreateLinked(std::vector<engine::CancellationToken>{cancellationToken});
    timeout.CancelAfter(FirstFrameTimeout, engine::TimeKind::Unscaled);
    std::string failure;
    try {
        co_await clip->Preload(timeout.Token());
    } catch (const engine::OperationCanceled&) {
        // Reset before the rethrow, or another preparation waiting on this flag would go on
        // waiting.
        isOpening_ = false;
        if (cancellationToken.IsCancellationRequested()) throw;
        failure = "no first picture in time";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    isOpening_ = false;
    // A Clear or a newer opening during the wait changes videoClip_. The late result then belongs
    // to a clip nobody holds any more and must not mark the part as ready.
    if (failure.empty() && videoClip_ == clip) {
        isReadyToPlay_ = true;
        co_return true;
    }
    if (!failure.empty()) engine::Log::Error("The clip {} does not open: {}", PartName(), failure);
    // Released only while it is still the part's clip, so a newer opening is left untouched.
    if (videoClip_ == clip) {
        clip->Release();
        videoClip_.reset();
    }
    co_return false;
}

// The local pointer keeps the clip alive if Clear drops the member during the play. Without an
// opened clip the play ends at once and the cartoon goes on.
engine::Task<bool> PlayClipCartoonPart::Play() {
    auto keep = shared_from_this();
    std::shared_ptr<CustomVideoClip> clip = videoClip_;
    if (clip) co_await clip->Play(cancellationToken_);
    co_return true;
}

void PlayClipCartoonPart::Pause() {
    if (videoClip_) videoClip_->Pause();
}

void PlayClipCartoonPart::Resume() {
    if (videoClip_) videoClip_->Resume();
}

void PlayClipCartoonPart::Mute() {
    if (videoClip_) videoClip_->Mute();
}

// Releases the clip but leaves the pointer and the ready flag in place. Clear has to follow before
// the next Preload, which would otherwise take the released clip as ready.
void PlayClipCartoonPart::Stop() {
    if (!videoClip_) return;
    videoClip_->Stop();
    videoClip_->Release();
}

// Leaves isOpening_ alone: an opening still under way resets it itself when its wait ends.
void PlayClipCartoonPart::Clear() {
    videoClip_.reset();
    isReadyToPlay_ = false;
}

}  // namespace app
