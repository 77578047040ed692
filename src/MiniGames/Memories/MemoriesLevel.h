#pragma once
#include <optional>
#include <string>
#include <vector>

#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/Memories/LeafCharacters.h"
#include "MiniGames/Memories/LeafsMatrix.h"
#include "MiniGames/Memories/MemoriesStage.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

class Leaf;
class LeafsFactory;
class MemoriesLearning;

// One difficulty: a grid size played as its stages in order. Each stage builds a fresh shuffled grid, runs
// the tutorial (the first time only), shows every card for `memorizationTime` with the cards blocked, turns
// them down and waits until all pairs are found. A tap is evaluated one at a time (taps meanwhile are
// dropped): the first card waits face up; a different second card turns both back after 0.4 s; a pair
// vanishes after 0.6 s with the success sound. Every wait ends with the level's object.
class MemoriesLevel : public engine::Component {
public:
    using ConstructInject = engine::Deps<LeafsFactory, ISoundPlayer, MemoriesLearning>;
    static constexpr double MismatchDelay = 0.4;
    static constexpr double PairDelay = 0.6;

    int rowsCount = 0;
    int columnsCount = 0;
    std::vector<MemoriesStage> stages;
    float memorizationTime = 3.0f;
    engine::Vector3 leafsSize{1.0f, 1.0f, 1.0f};

    void Construct(LeafsFactory& leafsFactory, ISoundPlayer& audioService, MemoriesLearning& learning);

    // Why the level cannot be played (a stage whose pairs do not fill the grid exactly, no stages, a picture
    // without a sprite in `factory`); none when it can.
    std::optional<std::string> FindDataFault(const LeafsFactory& factory) const;

    engine::Task<> Play();
    // Destroys the current grid's cards and forgets the grid.
    void Clear();

    const std::optional<LeafsMatrix>& GetLeafsMatrix() const { return leafsMatrix_; }
    const std::vector<LeafCharacters>& CompletedCharacters() const { return completedCharacters_; }
    bool IsCompleted() const { return isCompleted_; }
    bool OpeningNow() const { return openingNow_; }
    int CurrentStage() const { return currentStage_; }
    // The current stage's cards are face down and taken: the memorisation is over, pairs remain.
    bool InOpenPlay() const { return openPlay_; }

    engine::Task<> CheckClickOnLeaf(Leaf& leaf);

private:
    engine::Task<> PlayStage(const MemoriesStage& stage);
    engine::Task<> RemovePair(engine::Ref<Leaf> leaf, engine::Ref<Leaf> match);

    LeafsFactory* leafsFactory_ = nullptr;
    ISoundPlayer* audioService_ = nullptr;
    MemoriesLearning* learning_ = nullptr;
    std::optional<LeafsMatrix> leafsMatrix_;
    std::vector<LeafCharacters> completedCharacters_;
    Leaf* alreadyOpened_ = nullptr;
    bool isCompleted_ = false;
    bool openingNow_ = false;
    bool openPlay_ = false;
    int currentStageCharactersCount_ = 0;
    int currentStage_ = -1;
    std::vector<engine::Subscription> clicks_;
};

}  // namespace app
