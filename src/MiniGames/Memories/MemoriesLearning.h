#pragma once
#include <vector>

#include "MiniGames/Blur.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameLearning.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "Services/HelpHand/HelpHandService.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"

namespace app {

class Leaf;
class LeafsMatrix;

// The memory tutorial, shared by both entries ("Memories" flag), on the first grid the child meets: every
// card shown for 2 s, the overlay, one random picture's cards lifted in front of it, and the hand turning
// the first and the last of them, which then vanish with the success sound and come back face down. At most
// once per scene; its waits end with its object, and then the flag stays unset.
class MemoriesLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, HelpHandService, ISoundPlayer, IRandomGenerator>;

    engine::GameObject* helpHandAnchor = nullptr;
    Blur* blur = nullptr;
    engine::Vector3 leafsOffset{0.0f, 0.0f, -2.0f};

    void Construct(ISaveLoadService& saveLoadService, HelpHandService& helpHandService, ISoundPlayer& audioService,
                   IRandomGenerator& random);

    MiniGameNames GameName() const override { return MiniGameNames::Memories; }

    engine::Task<bool> Play(const LeafsMatrix& leafsMatrix);
    bool IsShowed() const { return isShowed_; }

    // Every card of the grid with the picture of one card drawn at random, in grid order.
    std::vector<Leaf*> GetTargetLeafs(const LeafsMatrix& leafsMatrix);

protected:
    engine::Task<> DoPlay() override;

private:
    engine::Task<> OpenLeafsForMemorization();
    engine::Task<> TurnUpLeaf(engine::Ref<Leaf> leaf);
    engine::Task<> HideAll(std::vector<engine::Ref<Leaf>> leafs);

    HelpHandService* helpHandService_ = nullptr;
    ISoundPlayer* audioService_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    const LeafsMatrix* leafsMatrix_ = nullptr;
    bool isShowed_ = false;
};

}  // namespace app
