#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Cartoons/Interactives/AnswerButton.h"
#include "Cartoons/Interactives/InteractiveDataContainer.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Audio/AudioService.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "Services/VideoPlaying/CustomVideoClip.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

// The question object at the root of a question template: its answer buttons over the cartoon's picture
// and the voice that asks the question. Set up hidden with one clip per answer on a pooled player; Play
// shows it and lasts until the right answer's clip has played. A tapped answer blocks every button for 4 s,
// hides the question while its clip plays and reports it ("interactive_game_action" with "attempt_number" =
// the wrong answers so far, the current one included when it is wrong); a wrong answer brings the question
// back and has the voice ask again at once and once more 3.5 s after that. The voice first asks 3.5 s after
// the question is shown, unless an answer's clip is on by then. An answer tapped while another is being
// handled is ignored. A question the data asset lacks (or whose chosen clip cannot play) is logged and
// counts as answered, so the cartoon goes on. Every wait ends with the cartoon's token or the object.
class Interactive : public engine::Component {
public:
    static constexpr double TempBlockSeconds = 4.0;
    static constexpr double RepeatingAudioDelay = 3.5;
    static constexpr int PreloadDelayFrames = 4;

    using ConstructInject = engine::Deps<VideoPlayer, CartoonSelector, AnalyticsService, InteractiveDataContainer,
                                         ICartoonClips, AudioService>;

    std::vector<AnswerButton*> buttons;
    InteractiveNames interactiveName = InteractiveNames::None;

    void Construct(VideoPlayer& videoPlayer, CartoonSelector& cartoonSelector, AnalyticsService& analyticsService,
                   InteractiveDataContainer& dataContainer, ICartoonClips& clipsLoader, AudioService& audioService);

    void Setup();
    engine::Task<> Preload();
    engine::Task<> Play(engine::CancellationToken cancellationToken);
    void Pause();
    void Resume();
    void Stop();
    void ReleaseClips();
    void Show();
    void Hide();

    bool IsPlaying() const { return isPlaying_; }
    bool IsShowingAnswer() const { return isShowing_; }
    int AttemptCount() const { return attemptCount_; }
    const std::shared_ptr<CustomVideoClip>& CurrentClip() const { return currentClip_; }
    std::shared_ptr<CustomVideoClip> ClipOf(Answers answer) const;

protected:
    void OnDestroy() override { ReleaseClips(); }

private:
    engine::Task<> SelectAnswer(Answers answer);
    engine::Task<> TempBlockButtons();
    engine::Task<> PlayRepeatingAudio();
    engine::Task<> TryPlayRepeatingAudioWithDelay();
    // The cartoon's token and this object's life: the end of either ends the waits.
    engine::CancellationToken Token();

    VideoPlayer* videoPlayer_ = nullptr;
    CartoonSelector* cartoonSelector_ = nullptr;
    AnalyticsService* analyticsService_ = nullptr;
    InteractiveDataContainer* dataContainer_ = nullptr;
    ICartoonClips* clipsLoader_ = nullptr;
    AudioService* audioService_ = nullptr;

    InteractiveData interactiveData_;
    std::vector<std::pair<Answers, std::shared_ptr<CustomVideoClip>>> clips_;
    std::shared_ptr<CustomVideoClip> currentClip_;
    int attemptCount_ = 0;
    std::optional<engine::CancellationTokenSource> linked_;
    bool isShowing_ = false;
    bool isPlaying_ = true;
    bool handling_ = false;
    std::vector<engine::Subscription> selections_;
};

}  // namespace app
