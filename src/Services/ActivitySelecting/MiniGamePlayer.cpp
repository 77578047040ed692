/*
 * Runs mini-games as coroutines: each play selects a game and requests the MiniGame state, and the
 * loop waits until that state is left before it draws again. A cartoon step plays one game without
 * switching the loop on, while any other play switches it on and returns when the loop has ended.
 * Draws use the sorted order list and a play history that outlasts a single loop. The loop flag
 * sits in the shared MiniGameLoopActivity, so code elsewhere can end the loop by clearing it.
 */
#include "Services/ActivitySelecting/MiniGamePlayer.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

MiniGamePlayer::MiniGamePlayer(MiniGameSelector& selector, MiniGameLoopActivity& loopActivity, IMiniGameStates& states,
                               const MiniGameOrderConfig& orderConfig, IRandomGenerator& random)
    : selector_(selector), loopActivity_(loopActivity), states_(states), random_(random) {
    auto ordered = orderConfig.miniGameOrderConfigData;
    // Stable, so games with equal order numbers keep their file order. A drawn index points into
    // lists built in this order, so replaying a seed depends on it.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.orderNumber < b.orderNumber; });
    for (const auto& entry : ordered) {
        allGames_.push_back(entry.gameName);
        gamePlayCount_[entry.gameName] = 0;
    }
}

engine::Task<bool> MiniGamePlayer::PlayMiniGame(MiniGameNames miniGame, bool isCartoonPart) {
    if (isCartoonPart) {
        bool played = co_await PlaySingleMiniGame(miniGame);
        co_return played;
    }
    loopActivity_.ActiveGameLoop(true);
    co_await PlayGamesInRandomLoop(miniGame, true);
    co_return true;
}

engine::Task<bool> MiniGamePlayer::PlayMiniGameCartoonPart(MiniGameNames miniGame, engine::CancellationToken lifetime) {
    bool played = co_await PlayMiniGame(miniGame, true);
    if (!played) co_return false;
    co_await WaitWhileInMiniGame(lifetime);
    co_return true;
}

engine::Task<bool> MiniGamePlayer::PlaySingleMiniGame(MiniGameNames miniGame) {
    loopActivity_.SetGameClosedState(false);
    // Select before the state change, because the MiniGame state loads the selected game on entry.
    selector_.Select(miniGame);
    co_await states_.ChangeToMiniGame();
    co_return true;
}

engine::Task<bool> MiniGamePlayer::PlayGameWithLoop(MiniGameNames miniGame) {
    co_await PlaySingleMiniGame(miniGame);
    co_await WaitWhileInMiniGame();
    co_return true;
}

engine::Task<> MiniGamePlayer::WaitWhileInMiniGame(engine::CancellationToken token) {
    // Always give the frame back once: a state change that was dropped leaves the state as it was, and the
    // loop must not then draw and request game after game within one frame.
    co_await engine::NextFrame(token);
    std::function<bool()> inMiniGame = [this] { return states_.IsMiniGameCurrent(); };
    co_await engine::WaitWhile(std::move(inMiniGame), token);
}

engine::Task<> MiniGamePlayer::PlayGamesInRandomLoop(MiniGameNames firstGame, bool needPlayFirstGame) {
    // Only the per-loop counts restart; playedGamesInSession_ is kept, so games from an earlier
    // loop are still passed over.
    for (auto& [game, count] : gamePlayCount_) count = 0;
    if (needPlayFirstGame) {
        lastPlayedGame_ = firstGame;
        playedGamesInSession_.insert(firstGame);
        bool played = co_await PlayGameWithLoop(firstGame);
        if (!played) co_return;
    }
    while (loopActivity_.IsLoopActive()) {
        auto game = GetRandomGame();
        if (game == MiniGameNames::None) co_return;
        bool played = co_await PlayGameWithLoop(game);
        if (!played) co_return;
    }
}

// Narrows the list in two passes, then draws. With Frog, Memories, Memories2 and Bath listed and
// only Memories played, the first pass leaves Frog, Memories2 and Bath, the second drops Memories2
// as similar, and Range(0, 2) picks Frog or Bath.
MiniGameNames MiniGamePlayer::GetRandomGame() {
    if (allGames_.empty()) {
        engine::Log::Error("MiniGamePlayer: the mini-game order list is empty, the loop ends");
        return MiniGameNames::None;
    }
    std::vector<MiniGameNames> candidates;
    for (auto game : allGames_) {
        if (game == lastPlayedGame_) continue;
        if (game == MiniGameNames::MissingElement) {
            if (gamePlayCount_[game] >= MaxMissingElementPerLoop) continue;
        } else if (playedGamesInSession_.contains(game)) {
            continue;
        }
        candidates.push_back(game);
    }
    // With nothing left, the history is cleared and the whole list returns, the last game
    // included. If Frog is the only game, the similarity pass then rejects it, preferred falls
    // back to candidates, and Frog is drawn again.
    if (candidates.empty()) {
        playedGamesInSession_.clear();
        candidates = allGames_;
    }
    std::vector<MiniGameNames> preferred;
    for (auto game : candidates)
        if (!AreGamesSimilar(game, lastPlayedGame_)) preferred.push_back(game);
    if (preferred.empty()) preferred = candidates;

    auto game = preferred[static_cast<size_t>(random_.Range(0, static_cast<int>(preferred.size())))];
    if (auto it = gamePlayCount_.find(game); it != gamePlayCount_.end()) ++it->second;
    if (game != MiniGameNames::MissingElement) playedGamesInSession_.insert(game);
    lastPlayedGame_ = game;
    return game;
}

bool MiniGamePlayer::AreGamesSimilar(MiniGameNames game1, MiniGameNames game2) {
    using G = MiniGameNames;
    // A listed game is similar to itself, so even the one-member groups count: after a refill they
    // hold back the game just played while others remain. A game in no group is similar to
    // nothing.
    static constexpr std::initializer_list<G> groups[] = {
        {G::Fishing, G::PollinationOfFlowers, G::GrabTheLeaves},
        {G::PickRaspberries, G::PickCarrots},
        {G::Memories, G::Memories2},
        {G::Frog},
        {G::Forms, G::Forms2, G::WhatGrowsWhere, G::WhoLivesWhere},
        {G::Puzzle2},
        {G::Bath, G::Bath2},
        {G::RaspberryTreasure, G::RaspberryTreasure2},
        {G::MissingElement},
        {G::FindNumbers},
    };
    for (const auto& group : groups) {
        bool has1 = std::find(group.begin(), group.end(), game1) != group.end();
        bool has2 = std::find(group.begin(), group.end(), game2) != group.end();
        if (has1 && has2) return true;
    }
    return false;
}

}  // namespace app
