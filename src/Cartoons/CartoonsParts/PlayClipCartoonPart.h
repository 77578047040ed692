#pragma once
#include <memory>
#include <string>

#include "Cartoons/CartoonsParts/ClipRetry.h"
#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Cartoons/CartoonsParts/ICartoonPart.h"
#include "Common/ClipNames.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/VideoPlaying/CustomVideoClip.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "UI/Views/ViewService.h"

namespace app {

// The part that shows one clip of the story. Its preparation has the clip's file of the current language
// downloaded when it is missing (in the foreground retrying once a second while a download runs or a view is
// up, see ClipRetry) and opens it on a pooled player up to its first picture; a second preparation of a
// prepared part, or one that overlaps a running one, ends with that one clip. A clip whose stored file does
// not open (cut, empty, garbage) is removed and fetched once more; when it still cannot be fetched or opened
// within FirstFrameTimeout, the foreground preparation gives up (IsCancelled) rather than leave the cartoon
// waiting. Playing shows the clip and completes at its end. Main thread; owned by a shared_ptr.
class PlayClipCartoonPart final : public ICartoonPart, public std::enable_shared_from_this<PlayClipCartoonPart> {
public:
    static constexpr double FirstFrameTimeout = 5.0;

    PlayClipCartoonPart(VideoPlayer& videoPlayer, ClipNames clipName, ICartoonClips& clipsLoader,
                        ViewService& viewService, IInternetConnection& internetConnectionService);

    bool IsCancelled() const override { return isCancelled_; }
    bool IsReadyToPlay() const override { return isReadyToPlay_; }
    std::string PartName() const override { return std::string(ToString(clipName_)); }
    engine::Task<> Preload(engine::CancellationToken cancellationToken, bool isBackgroundLoading = true) override;
    engine::Task<bool> Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Clear() override;
    void Mute() override;

    const std::shared_ptr<CustomVideoClip>& VideoClip() const { return videoClip_; }

private:
    engine::Task<bool> OpenClip(engine::CancellationToken cancellationToken);
    bool Downloaded() const;

    VideoPlayer& videoPlayer_;
    ClipNames clipName_;
    ICartoonClips& clipsLoader_;
    ClipRetry retry_;
    std::shared_ptr<CustomVideoClip> videoClip_;
    engine::CancellationToken cancellationToken_;
    bool isReadyToPlay_ = false;
    bool isCancelled_ = false;
    bool isOpening_ = false;
};

}  // namespace app
