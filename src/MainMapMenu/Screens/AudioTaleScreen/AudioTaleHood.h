#pragma once
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBase.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"

namespace app {

// The tale of the girl in the red hood. While it plays the open book shows one of its three pictures
// _initDelay seconds in and then one every _loopDelay + _animAvarageTime seconds, each drawn at random but
// never the one shown last, also across plays of the tale.
class AudioTaleHood final : public AudioTaleBase {
public:
    using ConstructInject = engine::Deps<AudioService, BackgroundMusic, LanguageService, IRandomGenerator>;

    int _initDelay = 5;
    int _loopDelay = 4;
    int _animAvarageTime = 2;

    void Construct(AudioService& audioService, BackgroundMusic& backgroundMusic, LanguageService& languageService,
                   IRandomGenerator& random);

    AudioName TaleAudioName() const override { return AudioName::HoodTale; }
    int PreviousIndex() const { return _previousIndex; }

protected:
    engine::Task<> StartStoryAnimation(engine::CancellationToken cancellation) override;

private:
    engine::Task<> ShowRandomAnimation(engine::CancellationToken cancellation);

    IRandomGenerator* random_ = nullptr;
    int _previousIndex = -1;
};

}  // namespace app
