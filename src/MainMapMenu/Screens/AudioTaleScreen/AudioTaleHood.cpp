/*
 * Shows the hood tale's pictures in a loop that lasts until its token is cancelled.
 * StartStoryAnimation keeps the rhythm; ShowRandomAnimation picks a picture, triggers it on the
 * book and waits out its time.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleHood.h"

#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"
#include "engine/tasks/Delay.h"

namespace app {

void AudioTaleHood::Construct(AudioService& audio, BackgroundMusic& music, LanguageService& language,
                              IRandomGenerator& random) {
    AudioTaleBase::Construct(audio, music, language);
    random_ = &random;
}

engine::Task<> AudioTaleHood::StartStoryAnimation(engine::CancellationToken cancellation) {
    co_await engine::Delay(_initDelay, cancellation);
    co_await ShowRandomAnimation(cancellation);
    // With the default times the pictures start at 5, then 5 + 2 + 4 = 11, then 17 seconds.
    while (!cancellation.IsCancellationRequested()) {
        co_await engine::Delay(_loopDelay, cancellation);
        co_await ShowRandomAnimation(cancellation);
    }
}

engine::Task<> AudioTaleHood::ShowRandomAnimation(engine::CancellationToken cancellation) {
    constexpr int count = 3;
    int index = 0;
    // Without a generator the pictures go round in order, starting at (-1 + 1) % 3 = 0.
    if (!random_) {
        index = (_previousIndex + 1) % count;
    } else if (_previousIndex < 0) {
        index = random_->Range(0, count);
    } else {
        // Uniform over the pictures other than the last one, in one draw.
        index = random_->Range(0, count - 1);
        // After picture 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
        if (index >= _previousIndex) ++index;
    }
    _previousIndex = index;
    if (book) {
        if (index == 0)
            book->PlayWolf1();
        else if (index == 1)
            book->PlayWolf2();
        else
            book->PlayRedHood();
    }
    co_await engine::Delay(_animAvarageTime, cancellation);
}

}  // namespace app
