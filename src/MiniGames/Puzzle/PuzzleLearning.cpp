/*
 * Plays the opening under the overlay: input is held, the lines are set rolling without being
 * awaited, and the overlay fades while they move.
 */
#include "MiniGames/Puzzle/PuzzleLearning.h"

#include "MiniGames/Puzzle/Puzzle.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> PuzzleLearning::DoPlay() {
    puzzle_->SetBlock(true);
    if (blur) blur->Show().Forget();
    co_await engine::Delay(ShowSeconds, DestroyToken());
    // A blocked line drops the steps asked of it, so the block has to go before the roll starts.
    puzzle_->SetBlock(false);
    puzzle_->ShuffleAfterComplete(true).Forget();
    co_await engine::Delay(RollSeconds, DestroyToken());
    if (blur) co_await blur->Hide();
    puzzle_->SetBlock(false);
}

}  // namespace app
