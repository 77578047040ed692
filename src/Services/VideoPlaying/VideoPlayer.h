#pragma once
#include <memory>

#include "Common/ClipNames.h"
#include "Services/FirebaseServices/ClipServicesSettings.h"
#include "Services/Language/ICurrentLanguage.h"
#include "Services/VideoPlaying/IOnScreenVideo.h"
#include "engine/di/Types.h"
#include "Services/VideoPlaying/ClipReferencesContainer.h"
#include "Services/VideoPlaying/CustomVideoClip.h"
#include "Services/VideoPlaying/VideoPresenter.h"
#include "engine/di/Deps.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// The project-wide entry to the cartoon's video: makes clips of the current language, and pauses, resumes
// or stops the clip that is on screen (not merely the last one made, which is usually the next part's
// preloaded clip). Main thread.
class VideoPlayer final : public IOnScreenVideo {
public:
    using Inject = engine::Deps<ClipReferencesContainer, VideoPresenter, ICurrentLanguage, ClipServicesSettings>;
    using Interfaces = engine::Types<IOnScreenVideo>;

    VideoPlayer(ClipReferencesContainer& clipReferences, VideoPresenter& videoPresenter,
                ICurrentLanguage& languageService, const ClipServicesSettings& settings);

    std::shared_ptr<CustomVideoClip> GetClip(ClipNames clipName);
    engine::Task<> Play(ClipNames clipName, engine::CancellationToken cancellationToken);
    void Pause() override;
    void Resume() override;
    void Stop();

    // The clip made last, while someone still holds it.
    std::shared_ptr<CustomVideoClip> LastClip() const { return videoClip_.lock(); }

private:
    ClipReferencesContainer& clipReferences_;
    VideoPresenter& videoPresenter_;
    ICurrentLanguage& languageService_;
    std::filesystem::path dataFolder_;
    std::weak_ptr<CustomVideoClip> videoClip_;
};

}  // namespace app
