#pragma once
#include <optional>

#include "Common/AudioName.h"
#include "Common/Layout/MeshProgressBar.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/BackgroundMusic.h"
#include "Services/Audio/SoundClipHandle.h"
#include "Services/Language/LanguageService.h"
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class AudioTaleBook;
class AudioTaleMuteButton;
class AudioTalePauseButton;
class PlayAudioTaleButton;

// A narrated bedtime tale and its little player. The book's OnOpened starts it: the map music fades out,
// and after delayBeforePlay the player grows in and the narration (in the UI language, with quiet music of
// its own) plays. The player pauses and resumes, jumps rewindStep seconds either way, shows the share heard,
// pauses the tale's music on its own, and closes everything on the back button's second tap. The narration
// is loaded once the scene is built and again on every language change, which stops a tale that plays; until
// it has loaded, play and the jumps do nothing, and an opened book waits for it (and still closes). The
// container calls Initialize and Dispose.
class AudioTaleBase : public engine::Component, public engine::IInitializable, public engine::IDisposable {
public:
    using ConstructInject = engine::Deps<AudioService, BackgroundMusic, LanguageService>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable>;

    AudioTaleBook* book = nullptr;
    PlayAudioTaleButton* playButton = nullptr;
    AudioTalePauseButton* backButton = nullptr;
    AudioTaleMuteButton* muteButton = nullptr;
    UIButton* fastForwardButton = nullptr;
    UIButton* rewindButton = nullptr;
    MeshProgressBar* progressBar = nullptr;
    // The player's root, grown to scale 1 and shrunk to 0; the tale's own object when not set.
    engine::Transform* player = nullptr;
    float rewindStep = 10.0f;
    float showUIDuration = 0.3f;
    float delayBeforePlay = 1.0f;
    bool enableBackMusic = true;

    engine::Event<> OnOpenAndPlay;

    void Construct(AudioService& audioService, BackgroundMusic& backgroundMusic, LanguageService& languageService);

    void Initialize() override;
    void Dispose() override;
    virtual AudioName TaleAudioName() const { return AudioName::PigsTale; }

    engine::Task<> OpenAndPlay();
    // Starts the tale, or continues a paused one, `startTime` seconds in when that is not 0. Completes when
    // the narration has ended (at once when it plays already or has not loaded).
    engine::Task<> Play(float startTime = 0.0f);
    void FastForward();
    void Rewind();
    engine::Task<> Close();
    engine::Task<> ReloadAudio(Language language);
    // True when the tale's music is paused now.
    bool ToggleBackTaleMusicPause();
    engine::Task<> ShowUI();
    engine::Task<> HideUI();

    bool IsOpened() const { return isOpened; }
    const SoundClipHandle& Narration() const { return audioTaleSound; }
    const SoundClipHandle& TaleBackMusic() const { return taleBackMusic; }

protected:
    // What the open book shows while the tale plays; ends when `cancellation` is cancelled.
    virtual engine::Task<> StartStoryAnimation(engine::CancellationToken cancellation);
    void Update() override;
    void OnDestroy() override;

    AudioService* audioService = nullptr;
    BackgroundMusic* backgroundMusic = nullptr;
    LanguageService* languageService = nullptr;
    bool isOpened = false;
    SoundClipHandle audioTaleSound;
    SoundClipHandle taleBackMusic;

private:
    void TogglePlay();
    void RefreshMuteButton();
    void CancelStory();
    void Unwire();
    engine::Transform& PlayerRoot() { return player ? *player : GetTransform(); }

    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::Subscription playClicked_;
    engine::Subscription backClicked_;
    engine::Subscription forwardClicked_;
    engine::Subscription rewindClicked_;
    engine::Subscription bookOpened_;
    engine::Subscription languageChanged_;
    unsigned reloadSerial_ = 0;
};

}  // namespace app
