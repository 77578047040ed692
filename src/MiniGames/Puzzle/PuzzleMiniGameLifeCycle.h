#pragma once
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/Puzzle/CharacterIcon.h"
#include "MiniGames/Puzzle/CharacterSpriteData.h"
#include "MiniGames/Puzzle/Characters.h"
#include "MiniGames/Puzzle/PuzzlePhaseCharacters.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

class Puzzle;
class PuzzleLearning;

// The character puzzle: three phases of five characters. The scene opens on one assembled character that
// does not count; the tutorial rolls it apart. Each new character of a phase plays the celebration, fills
// its icon and, after a pause, rolls the lines apart; a character assembled again in the same phase
// changes nothing. The fifth switches to the next phase's icons and parts, scrambled; the fifteenth
// finishes the game with the board blocked. Every pause ends with the scene (the last one also with Close).
class PuzzleMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, Puzzle, CharacterIcons, CharacterSpriteDataList,
                                PuzzlePhaseCharactersList, AudioService, PuzzleLearning, IMiniGameLoopActivity,
                                IMiniGameAnalytics, Transition>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    static constexpr int CharactersCount = 5;
    static constexpr int PhaseCount = 3;
    static constexpr double DelayAfterComplete = 2.22;
    static constexpr double DelayBeforeFinish = 0.1;

    PuzzleMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, Puzzle& puzzle,
                            CharacterIcons& characterIcons, CharacterSpriteDataList& characterIconsData,
                            PuzzlePhaseCharactersList& charactersPhasesList, AudioService& audioService,
                            PuzzleLearning& puzzleLearning, IMiniGameLoopActivity& miniGameLoopActivity,
                            IMiniGameAnalytics& analyticsService, Transition& viewTransition);

    MiniGameNames GameName() const override { return MiniGameNames::Puzzle; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;

    void SetupIcons(int phase);
    engine::Task<> CompleteCharacter(Characters character);

    int CurrentPhase() const { return currentPhase_; }
    const std::vector<Characters>& CompletedCharacters() const { return completedCharacters_; }

private:
    Puzzle& puzzle_;
    CharacterIcons& characterIcons_;
    CharacterSpriteDataList& characterIconsData_;
    PuzzlePhaseCharactersList& charactersPhasesList_;
    AudioService& audioService_;
    PuzzleLearning& puzzleLearning_;
    std::vector<Characters> completedCharacters_;
    int currentPhase_ = 0;
    engine::Subscription completed_;
};

}  // namespace app
