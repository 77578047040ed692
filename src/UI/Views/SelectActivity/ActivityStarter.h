#pragma once
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "UI/Views/SelectActivity/IActivityStarter.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// Starts a cartoon by storing it and requesting the Cartoon state, and a game through the mini-game player.
class ActivityStarter final : public IActivityStarter {
public:
    using Inject = engine::Deps<CartoonSelector, MiniGamePlayer>;
    using Interfaces = engine::Types<IActivityStarter>;
    ActivityStarter(CartoonSelector& cartoonSelector, MiniGamePlayer& miniGamePlayer)
        : cartoonSelector_(cartoonSelector), miniGamePlayer_(miniGamePlayer) {}

    void PlayCartoon(CartoonNames cartoon) override { cartoonSelector_.SelectAndPlay(cartoon); }
    engine::Task<bool> PlayMiniGame(MiniGameNames miniGame) override {
        return miniGamePlayer_.PlayMiniGame(miniGame, false);
    }

private:
    CartoonSelector& cartoonSelector_;
    MiniGamePlayer& miniGamePlayer_;
};

}  // namespace app
