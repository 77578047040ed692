/*
 * Plays the demonstration round on the real grid of the stage about to start. Play stores the grid
 * and hands over to the base class; DoPlay then runs the steps in order: memorization, lifting one
 * picture's cards, the hand sequence, putting the cards back. Cards are held as engine::Ref across
 * the waits, because one may be destroyed while a wait is pending. isShowed_ is set last, so a run
 * that is cut short does not count as shown.
 */
#include "MiniGames/Memories/MemoriesLearning.h"

#include "Extensions/ListExtensions.h"
#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/LeafsMatrix.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/WhenAll.h"

namespace app {

void MemoriesLearning::Construct(ISaveLoadService& saveLoadService, HelpHandService& helpHandService,
                                 ISoundPlayer& audioService, IRandomGenerator& random) {
    MiniGameLearning::Construct(saveLoadService);
    helpHandService_ = &helpHandService;
    audioService_ = &audioService;
    random_ = &random;
}

// The grid is stored first because DoPlay takes no arguments and returns at once while
// leafsMatrix_ is null. Only a pointer is kept, so the grid must outlive the awaited tutorial.
engine::Task<bool> MemoriesLearning::Play(const LeafsMatrix& leafsMatrix) {
    leafsMatrix_ = &leafsMatrix;
    co_return co_await MiniGameLearning::Play(false);
}

// For the pictures A B B A and a draw of the third card, the result is the cards at indexes 1 and
// 2. The drawn card always matches itself, so a non-empty grid gives at least one target, which
// DoPlay's front() and back() rely on.
std::vector<Leaf*> MemoriesLearning::GetTargetLeafs(const LeafsMatrix& leafsMatrix) {
    std::vector<Leaf*> all = leafsMatrix.GetLeafsList();
    LeafCharacters picture = ListExtensions::GetRandomItem(all, *random_)->Character();
    std::vector<Leaf*> targets;
    for (Leaf* leaf : all) {
        if (leaf->Character() == picture) targets.push_back(leaf);
    }
    return targets;
}

// Turns are started without being awaited, so the cards move together and the two seconds include
// the turning.
engine::Task<> MemoriesLearning::OpenLeafsForMemorization() {
    leafsMatrix_->ForEach([](Leaf& leaf) {
        leaf.TurnUp().Forget();
        leaf.SetBlock(true);
    });
    co_await engine::Delay(2.0, DestroyToken());
    leafsMatrix_->ForEach([](Leaf& leaf) {
        leaf.TurnDown().Forget();
        leaf.SetBlock(false);
    });
    co_await engine::Delay(1.0, DestroyToken());
}

engine::Task<> MemoriesLearning::TurnUpLeaf(engine::Ref<Leaf> leaf) {
    audioService_->Play("Click", SoundSource::MiniGame, 1.0f);
    if (leaf) co_await leaf->TurnUp();
}

engine::Task<> MemoriesLearning::HideAll(std::vector<engine::Ref<Leaf>> leafs) {
    audioService_->Play("SmallWin", SoundSource::MiniGame, 1.0f);
    std::vector<engine::Task<>> hides;
    for (auto& leaf : leafs) {
        if (leaf) hides.push_back(leaf->Hide());
    }
    co_await engine::WhenAll(std::move(hides));
}

engine::Task<> MemoriesLearning::DoPlay() {
    if (isShowed_ || !leafsMatrix_) co_return;
    co_await OpenLeafsForMemorization();
    if (blur) blur->Show().Forget();

    std::vector<engine::Ref<Leaf>> targets;
    for (Leaf* leaf : GetTargetLeafs(*leafsMatrix_)) {
        auto& t = leaf->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + leafsOffset);
        targets.emplace_back(leaf);
    }
    engine::Ref<Leaf> first = targets.front();
    engine::Ref<Leaf> last = targets.back();

    auto& builder = helpHandService_->Create(helpHandAnchor->GetTransform());
    builder.Show(0.4f)
        .Move(first->GetTransform(), 0.3f)
        .Click()
        .AddCallBack([this, first] { return TurnUpLeaf(first); })
        .Move(last->GetTransform(), 0.3f)
        .Click()
        .AddCallBack([this, last] { return TurnUpLeaf(last); })
        .Hide()
        .AddCallBack([this, targets] { return HideAll(targets); });
    co_await builder.PlaySequence(DestroyToken());

    co_await engine::Delay(0.6, DestroyToken());
    // The stage goes on with these same cards, so the hiding is undone before they are lowered.
    for (auto& leaf : targets) {
        if (!leaf) continue;
        leaf->TurnDown().Forget();
        leaf->Show().Forget();
    }
    co_await engine::Delay(1.0, DestroyToken());
    for (auto& leaf : targets) {
        if (!leaf) continue;
        auto& t = leaf->GetTransform();
        t.SetLocalPosition(t.LocalPosition() - leafsOffset);
    }
    if (blur) blur->Hide().Forget();
    isShowed_ = true;
}

}  // namespace app
