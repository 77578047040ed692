/*
 * Runs the game from the first icons to the finish. Initialize prepares the board and subscribes
 * to its completed characters, then launches Start, which holds the input during the base start
 * and plays the opening. From there each report from the board enters CompleteCharacter, which
 * either rolls the lines again, loads the next phase or finishes. The list of completed characters
 * and the phase number carry the progress between reports.
 */
#include "MiniGames/Puzzle/PuzzleMiniGameLifeCycle.h"

#include <algorithm>
#include <stdexcept>

#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLearning.h"
#include "engine/tasks/Delay.h"

namespace app {

PuzzleMiniGameLifeCycle::PuzzleMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                                 Puzzle& puzzle, CharacterIcons& characterIcons,
                                                 CharacterSpriteDataList& characterIconsData,
                                                 PuzzlePhaseCharactersList& charactersPhasesList,
                                                 AudioService& audioService, PuzzleLearning& puzzleLearning,
                                                 IMiniGameLoopActivity& miniGameLoopActivity,
                                                 IMiniGameAnalytics& analyticsService, Transition& viewTransition)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      puzzle_(puzzle),
      characterIcons_(characterIcons),
      characterIconsData_(characterIconsData),
      charactersPhasesList_(charactersPhasesList),
      audioService_(audioService),
      puzzleLearning_(puzzleLearning) {}

void PuzzleMiniGameLifeCycle::Initialize() {
    // Checked before anything is set up, since later phases are indexed without another size
    // check.
    if (static_cast<int>(charactersPhasesList_.size()) < PhaseCount) {
        throw std::runtime_error("The puzzle needs three phases of characters");
    }
    currentPhase_ = 0;
    SetupIcons(0);
    // The characters go in before Setup because each line works out its middle slot from the parts
    // it holds at that moment.
    puzzle_.InitializeCharacters(charactersPhasesList_[0].characters);
    puzzle_.Setup();
    completed_ = puzzle_.OnCharacterCompleted.Subscribe([this](Characters c) { CompleteCharacter(c).Forget(); });
    puzzle_.Shuffle();
    puzzle_.AlignLinesToSameCharacter().Forget();
    Start().Forget();
}

void PuzzleMiniGameLifeCycle::Dispose() {
    // Letting go of the subscription first means no completed character reaches this object while
    // the base class is disposed.
    completed_ = {};
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> PuzzleMiniGameLifeCycle::Start() {
    puzzle_.SetBlock(true);
    co_await DefaultMiniGameLifeCycle::Start();
    puzzle_.SetBlock(false);
    co_await puzzleLearning_.Play(true);
}

void PuzzleMiniGameLifeCycle::SetupIcons(int phase) {
    const auto& characters = charactersPhasesList_.at(static_cast<size_t>(phase)).characters;
    for (size_t i = 0; i < characterIcons_.size(); ++i) {
        // Icon i takes character i of the phase. A phase with fewer characters than icons throws
        // here; surplus characters would simply have no icon.
        Characters c = characters.at(i);
        auto it = std::find_if(characterIconsData_.begin(), characterIconsData_.end(),
                               [c](const CharacterSpriteData& d) { return d.character == c; });
        if (it == characterIconsData_.end()) {
            throw std::runtime_error("No icon for " + std::string(ToString(c)));
        }
        characterIcons_[i]->SetCharacter(it->character, it->emptyIcon, it->fullyIcon);
    }
}

engine::Task<> PuzzleMiniGameLifeCycle::CompleteCharacter(Characters character) {
    if (std::find(completedCharacters_.begin(), completedCharacters_.end(), character) != completedCharacters_.end()) {
        co_return;
    }
    puzzle_.SetBlock(true);
    // Recorded before the pause, so the same character reported again during it stops at the check
    // above and is not counted twice.
    completedCharacters_.push_back(character);
    puzzle_.PlayFinal();
    audioService_.Play(AudioName::PuzzleWin, SoundSource::MiniGame).Forget();
    auto icon = std::find_if(characterIcons_.begin(), characterIcons_.end(),
                             [character](CharacterIcon* i) { return i->Character() == character; });
    if (icon != characterIcons_.end()) (*icon)->ShowCharacter();

    co_await engine::Delay(DelayAfterComplete, SceneToken());
    puzzle_.PlayIdle();
    // After the first to fourth character the phase goes on. The block is lifted before the roll
    // because blocked lines ignore steps.
    if (static_cast<int>(completedCharacters_.size()) < CharactersCount) {
        puzzle_.SetBlock(false);
        puzzle_.ShuffleAfterComplete(false).Forget();
        co_return;
    }
    // Emptied so that the next phase counts from zero again.
    completedCharacters_.clear();
    currentPhase_ += 1;
    // The phase number has already moved on: after the last phase it is 3, which is no valid
    // index, so this branch must return before the list is read. The board stays blocked on this
    // path.
    if (currentPhase_ >= PhaseCount) {
        co_await engine::Delay(DelayBeforeFinish, Token());
        puzzle_.DisableSwipeColliders();
        Finish().Forget();
        co_return;
    }
    // Setup is not repeated, so the lines keep the middle slot of the first phase; this relies on
    // the phases having equally many characters.
    SetupIcons(currentPhase_);
    puzzle_.InitializeCharacters(charactersPhasesList_[static_cast<size_t>(currentPhase_)].characters);
    puzzle_.Shuffle();
    puzzle_.SetBlock(false);
}

}  // namespace app
