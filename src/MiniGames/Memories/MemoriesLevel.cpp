/*
 * Runs the stages of one level and judges the taps on its cards. Play takes the stages in turn;
 * PlayStage builds the grid, runs the tutorial, subscribes to the clicks and then waits for
 * isCompleted_, which CheckClickOnLeaf sets with the last pair. Between taps alreadyOpened_
 * remembers the waiting first card, and openingNow_ acts as a lock while one tap is being
 * evaluated.
 */
#include "MiniGames/Memories/MemoriesLevel.h"

#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/MemoriesLearning.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

void MemoriesLevel::Construct(LeafsFactory& leafsFactory, ISoundPlayer& audioService, MemoriesLearning& learning) {
    leafsFactory_ = &leafsFactory;
    audioService_ = &audioService;
    learning_ = &learning;
}

std::optional<std::string> MemoriesLevel::FindDataFault(const LeafsFactory& factory) const {
    if (stages.empty()) return Name() + " has no stages";
    for (size_t s = 0; s < stages.size(); ++s) {
        const auto& characters = stages[s].characters;
        std::string stage = Name() + " stage " + std::to_string(s);
        if (characters.empty()) return stage + " has no pictures";
        // Each picture fills two cards, so 3 x 4 = 12 cards need exactly 6 pictures. The sign test
        // must come before the casts: as unsigned values -2 x -3 would wrap round to 6 and pass
        // with 3 pictures.
        if (rowsCount <= 0 || columnsCount <= 0 ||
            static_cast<size_t>(rowsCount) * static_cast<size_t>(columnsCount) != 2 * characters.size()) {
            return stage + ": " + std::to_string(rowsCount) + " x " + std::to_string(columnsCount) +
                   " cards are not twice its " + std::to_string(characters.size()) + " pictures";
        }
        for (LeafCharacters c : characters) {
            if (!factory.sprites.contains(c)) return stage + ": the picture " + std::string(ToString(c)) + " has no sprite";
        }
    }
    return std::nullopt;
}

engine::Task<> MemoriesLevel::Play() {
    for (size_t i = 0; i < stages.size(); ++i) {
        currentStage_ = static_cast<int>(i);
        co_await PlayStage(stages[i]);
        if (leafsMatrix_) Clear();
    }
}

engine::Task<> MemoriesLevel::PlayStage(const MemoriesStage& stage) {
    completedCharacters_.clear();
    alreadyOpened_ = nullptr;
    isCompleted_ = false;
    openingNow_ = false;
    currentStageCharactersCount_ = static_cast<int>(stage.characters.size());
    leafsMatrix_ = leafsFactory_->Create(rowsCount, columnsCount, stage.characters, leafsSize);

    co_await learning_->Play(*leafsMatrix_);

    // Subscribing only after the tutorial means that a tap during it does not reach
    // CheckClickOnLeaf.
    clicks_.clear();
    leafsMatrix_->ForEach([this](Leaf& leaf) {
        clicks_.push_back(leaf.OnLeafClick.Subscribe([this](Leaf& l) { CheckClickOnLeaf(l).Forget(); }));
    });

    leafsMatrix_->ForEach([](Leaf& leaf) { leaf.SetBlock(true); });
    co_await engine::Delay(memorizationTime, DestroyToken());
    leafsMatrix_->ForEach([](Leaf& leaf) {
        leaf.TurnDown().Forget();
        leaf.SetBlock(false);
    });
    openPlay_ = true;

    std::function<bool()> completed = [this] { return isCompleted_; };
    co_await engine::WaitUntil(std::move(completed), DestroyToken());
    openPlay_ = false;
}

// A face-up card is refused, so the waiting first card cannot be paired with itself. Each return
// after the lock is taken has to release openingNow_, or the remaining taps of the stage would be
// dropped.
engine::Task<> MemoriesLevel::CheckClickOnLeaf(Leaf& leaf) {
    if (leaf.Up() || openingNow_) co_return;
    openingNow_ = true;
    engine::Ref<Leaf> card(&leaf);
    audioService_->Play("Click", SoundSource::MiniGame, 1.0f);
    co_await leaf.TurnUp();

    if (!alreadyOpened_) {
        alreadyOpened_ = &leaf;
        openingNow_ = false;
        co_return;
    }
    engine::Ref<Leaf> first(alreadyOpened_);
    if (!first) {
        // Gone with its grid: this card starts the next pair.
        alreadyOpened_ = &leaf;
        openingNow_ = false;
        co_return;
    }
    if (first->Character() != leaf.Character()) {
        co_await engine::Delay(MismatchDelay, DestroyToken());
        if (first) first->TurnDown().Forget();
        if (card) card->TurnDown().Forget();
        alreadyOpened_ = nullptr;
        openingNow_ = false;
        co_return;
    }

    co_await engine::Delay(PairDelay, DestroyToken());
    alreadyOpened_ = nullptr;
    // Either card may have been destroyed during the pause; the pair is then not counted.
    if (!first || !card) {
        openingNow_ = false;
        co_return;
    }
    LeafCharacters found = first->Character();
    RemovePair(card, first).Forget();
    audioService_->Play("SmallWin", SoundSource::MiniGame, 1.0f);
    completedCharacters_.push_back(found);
    // The list grows by one for each pair, so with 6 pictures the sixth pair ends the wait in
    // PlayStage.
    if (static_cast<int>(completedCharacters_.size()) == currentStageCharactersCount_) isCompleted_ = true;
    openingNow_ = false;
}

// CheckClickOnLeaf does not wait for this, and after the last pair Clear may destroy the cards
// while they are still vanishing. Both references are therefore tested again after the wait.
engine::Task<> MemoriesLevel::RemovePair(engine::Ref<Leaf> leaf, engine::Ref<Leaf> match) {
    if (!leaf || !match) co_return;
    leaf->Hide().Forget();
    co_await match->Hide();
    if (match) match->GetGameObject().SetActive(false);
    if (leaf) leaf->GetGameObject().SetActive(false);
}

// Subscriptions are dropped before their cards are destroyed. Resetting the grid makes a second
// call harmless and tells Play that nothing is left to clear.
void MemoriesLevel::Clear() {
    clicks_.clear();
    if (leafsMatrix_) leafsMatrix_->ForEach([](Leaf& leaf) { leaf.GetGameObject().Destroy(); });
    leafsMatrix_.reset();
    alreadyOpened_ = nullptr;
}

}  // namespace app
