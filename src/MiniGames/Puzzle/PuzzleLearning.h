#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/di/Deps.h"

namespace app {

class Puzzle;

// The puzzle's opening, played at every start of both entries: the assembled character shows under the
// overlay, then the lines roll apart while the overlay fades out. Its waits end with its object.
class PuzzleLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand, Puzzle>;
    static constexpr double ShowSeconds = 0.5;
    static constexpr double RollSeconds = 0.1;

    Blur* blur = nullptr;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService, Puzzle& puzzle) {
        MiniGameLearning::Construct(saveLoadService);
        helpHandService_ = &helpHandService;
        puzzle_ = &puzzle;
    }

    MiniGameNames GameName() const override { return MiniGameNames::Puzzle; }

protected:
    engine::Task<> DoPlay() override;

private:
    IHelpHand* helpHandService_ = nullptr;
    Puzzle* puzzle_ = nullptr;
};

}  // namespace app
