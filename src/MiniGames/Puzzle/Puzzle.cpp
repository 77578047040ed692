/*
 * Runs a board of lines that each show one current character and reports when all of them show the
 * same one. Setup connects every line's OnMoveEnded to CheckComplete, which compares the lines and
 * raises OnCharacterCompleted, so no match is reported before Setup. ShuffleAfterComplete then
 * changes the order within the lines and rolls them together towards different characters, with
 * globalAttempts_ as the step count they share.
 */
#include "MiniGames/Puzzle/Puzzle.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WhenAll.h"

namespace app {
namespace {

// A missing graphic, or one without skeleton data, is passed over, so the frame and the confetti
// are optional.
void PlayOnce(engine::SkeletonAnimation* graphic, const std::string& animation) {
    if (graphic && graphic->HasData()) graphic->SetAnimation(0, animation, false);
}

}  // namespace

void Puzzle::InitializeCharacters(const std::vector<Characters>& selectedCharacters) {
    for (auto* line : lines) line->InitializeCharacters(selectedCharacters);
}

void Puzzle::Setup() {
    // Clearing first lets Setup run again without a line reporting each move twice.
    subscriptions_.clear();
    for (auto* line : lines) {
        line->Setup(moveDuration, distanceBetweenParts);
        subscriptions_.push_back(line->OnMoveEnded.Subscribe([this] { CheckComplete(); }));
    }
}

void Puzzle::SetBlock(bool value) {
    for (auto* line : lines) line->SetBlock(value);
}

void Puzzle::Shuffle() {
    if (lines.empty()) return;
    lines[0]->Shuffle(random_);
    std::vector<Characters> first = lines[0]->CharactersList();
    size_t n = first.size();
    std::bernoulli_distribution coin(0.5);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<Characters> list(n);
        for (size_t j = 0; j < n; ++j) list[j] = first[(j + i) % n];
        // A coin toss per line swaps its two ends, which makes the rotation less regular.
        if (n > 1 && coin(random_)) std::swap(list.front(), list.back());
        lines[i]->SetCharacters(list);
    }
    for (auto* line : lines) line->UpdateIndexes();
}

void Puzzle::SwapElements0And3() {
    // Each line draws its own pair, so swapping 0 and 3 is just one of four outcomes. A pair that
    // reaches past the end is skipped: with 4 parts, {1, 4} and {3, 4} change nothing.
    static constexpr int Pairs[4][2] = {{0, 1}, {1, 4}, {0, 3}, {3, 4}};
    std::uniform_int_distribution<int> pick(0, 3);
    for (auto* line : lines) {
        std::vector<Characters> list = line->CharactersList();
        const auto& pair = Pairs[pick(random_)];
        if (static_cast<int>(list.size()) > std::max(pair[0], pair[1])) std::swap(list[pair[0]], list[pair[1]]);
        line->SetCharacters(list);
    }
    for (auto* line : lines) line->UpdateIndexes();
}

engine::Task<> Puzzle::ShuffleAfterComplete(bool isLearning) {
    try {
        globalAttempts_ = 0;
        bool flip = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) > 0.5f;
        if (!isLearning) SwapElements0And3();
        co_await engine::Delay(DelayBeforeRoll, DestroyToken());
        std::vector<Characters> shown;
        for (auto* line : lines) shown.push_back(line->CurrentCharacter());
        std::vector<Characters> targets;
        for (auto* line : lines) {
            // A target may be neither a character any line shows now nor one already given to an
            // earlier line, so the roll does not head for another match.
            std::vector<Characters> exclude = shown;
            exclude.insert(exclude.end(), targets.begin(), targets.end());
            Characters target = GetUniqueCharacter(*line, exclude);
            engine::Log::Info("{}", ToString(target));
            targets.push_back(target);
        }
        std::vector<engine::Task<>> runs;
        for (size_t i = 0; i < lines.size(); ++i) {
            bool moveRight = i == 1 ? flip : !flip;
            runs.push_back(MoveToTargetCharacter(*lines[i], targets[i], moveRight));
        }
        co_await engine::WhenAll(std::move(runs));
    } catch (const engine::OperationCanceled&) {
        // The board is going with its scene.
    }
}

engine::Task<> Puzzle::MoveToTargetCharacter(PuzzleLine& line, Characters targetCharacter, bool moveRight) {
    // The cap ends a roll whose target never comes up, as when it is Undefine: with 5 characters
    // the line stops after 25 steps.
    int maxAttempts = 5 * static_cast<int>(line.CharactersList().size());
    int attempts = 0;
    while (true) {
        ++globalAttempts_;
        float duration = GetSpeedMultiplier(attempts, globalAttempts_);
        co_await MoveInDirection(line, moveRight, duration);
        ++attempts;
        // Two steps are the least a line makes, so it visibly rolls even when its target is the
        // first to come.
        if (attempts >= 2 && line.CurrentCharacter() == targetCharacter) break;
        if (attempts >= maxAttempts) break;
    }
}

// Takes the first usual character in the order of the line's current parts; when each one is
// Undefine or excluded, the answer is Undefine.
Characters Puzzle::GetUniqueCharacter(const PuzzleLine& line, const std::vector<Characters>& excludeCharacters) {
    for (auto* part : line.CurrentParts()) {
        Characters c = part->Charcater();
        if (c == Characters::Undefine) continue;
        if (std::find(excludeCharacters.begin(), excludeCharacters.end(), c) != excludeCharacters.end()) continue;
        return c;
    }
    return Characters::Undefine;
}

engine::Task<> Puzzle::MoveInDirection(PuzzleLine& line, bool moveRight, float speedMultiplier) {
    if (moveRight) {
        co_await line.MoveToNext(speedMultiplier, false);
    } else {
        co_await line.MoveToPrevious(speedMultiplier, false);
    }
}

engine::Task<> Puzzle::AlignLinesToSameCharacter() {
    if (lines.empty()) co_return;
    Characters target = lines[0]->CurrentCharacter();
    for (auto* line : lines) {
        // One full turn at most, so a line that lacks the target does not loop forever. The first
        // line already shows it and stays still.
        int max = static_cast<int>(line->CharactersList().size());
        int attempts = 0;
        while (line->CurrentCharacter() != target && attempts < max) {
            co_await line->MoveToNextLearning();
            ++attempts;
        }
    }
}

// Runs after each line's move and keeps no memory of earlier matches, so a later move that ends
// with the lines equal raises the event again.
void Puzzle::CheckComplete() {
    if (lines.empty()) return;
    Characters c = lines[0]->CurrentCharacter();
    for (auto* line : lines) {
        if (line->CurrentCharacter() != c) return;
    }
    OnCharacterCompleted.Raise(c);
}

float Puzzle::GetSpeedMultiplier(int localAttempts, int globalAttempts) {
    static constexpr float Bases[] = {0.27f, 0.27f, 0.25f, 0.2f, 0.15f, 0.1f};
    float base = localAttempts >= 0 && localAttempts < 6 ? Bases[localAttempts] : 0.08f;
    // The shared count divides the base further as the roll goes on: local 2 with global 8 gives
    // 0.25 / 1.3, about 0.19, and from local 6 with global 10 or more it is 0.08 / 2 = 0.04.
    float divisor = globalAttempts >= 10 ? 2.0f : globalAttempts >= 7 ? 1.3f : 1.0f;
    return base / divisor;
}

void Puzzle::PlayFinal() {
    for (auto* line : lines) {
        if (auto* part = line->CurrentPart()) part->PlayFinalAnimation();
    }
    PlayOnce(frame, framePlay);
    // The confetti is played by the frame's animation names, so both skeletons need the same ones.
    PlayOnce(confetti, framePlay);
    if (haptics_) haptics_->Play(engine::HapticPreset::Success);
}

void Puzzle::PlayIdle() {
    PlayOnce(frame, frameIdle);
    PlayOnce(confetti, frameIdle);
    for (auto* line : lines) {
        if (auto* part = line->CurrentPart()) part->PlayIdleAnimation();
    }
}

void Puzzle::DisableSwipeColliders() {
    for (auto* collider : swipeColliders) collider->SetActive(false);
}

// The lines' callbacks capture this, so they must be gone before the puzzle is.
void Puzzle::OnDestroy() { subscriptions_.clear(); }

}  // namespace app
