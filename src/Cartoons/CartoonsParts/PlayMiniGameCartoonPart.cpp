/*
 * Closes the curtain, hands the mini-game to the player and passes the player's result back as the
 * part's own.
 */
#include "Cartoons/CartoonsParts/PlayMiniGameCartoonPart.h"

#include "engine/core/Log.h"

namespace app {

PlayMiniGameCartoonPart::PlayMiniGameCartoonPart(MiniGamePlayer& miniGamePlayer, MiniGameNames miniGameName,
                                                 std::shared_ptr<ICartoonCurtain> transition,
                                                 engine::CancellationToken lifetime)
    : miniGamePlayer_(miniGamePlayer),
      miniGameName_(miniGameName),
      transition_(std::move(transition)),
      lifetime_(lifetime) {}

engine::Task<bool> PlayMiniGameCartoonPart::Play() {
    // Everything needed is copied into locals because nothing here keeps the part alive; after the
    // first wait the coroutine no longer touches its members.
    std::shared_ptr<ICartoonCurtain> curtain = transition_;
    MiniGamePlayer& player = miniGamePlayer_;
    const MiniGameNames game = miniGameName_;
    const engine::CancellationToken lifetime = lifetime_;
    co_await curtain->PlayIn();
    bool played = co_await player.PlayMiniGameCartoonPart(game, lifetime);
    if (!played) co_return false;
    engine::Log::Info("PlayMiniGameCartoonPart Play 4");
    co_return true;
}

}  // namespace app
