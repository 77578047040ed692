/*
 * Keeps a strip of parts on whole-number slots and turns clicks and swipes into one-slot steps.
 * InitializeCharacters picks the parts, Setup then derives the middle slot and hooks up the input,
 * and Shuffle or SetCharacters gives the parts their first places. Animated and instant steps
 * share the moving and blocked flags, so they cannot overlap. The slot is what counts: x is
 * written from it again after each step.
 */
#include "MiniGames/Puzzle/PuzzleLine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace app {

// The buttons receive the flag as well, but the swipe handler does not; a swipe is stopped by the
// check of blocked_ in Move. A step already under way is not interrupted.
void PuzzleLine::SetBlock(bool value) {
    blocked_ = value;
    if (nextButton) nextButton->SetBlock(value);
    if (previousButton) previousButton->SetBlock(value);
}

// Five parts give the middle slot 5 / 2 = 2. An empty line has no match and yields null, which
// CurrentCharacter turns into Undefine.
PuzzlePart* PuzzleLine::CurrentPart() const {
    if (isMovingNow_) return nullptr;
    for (auto* part : currentParts_) {
        if (part->Slot() == halfCount_) return part;
    }
    return nullptr;
}

Characters PuzzleLine::CurrentCharacter() const {
    auto* part = CurrentPart();
    return part ? part->Charcater() : Characters::Undefine;
}

std::vector<Characters> PuzzleLine::CharactersList() const {
    std::vector<Characters> list;
    for (auto* part : currentParts_) list.push_back(part->Charcater());
    return list;
}

// The chosen parts keep the order of `parts`, not that of the selection, and a selected character
// without a part here is passed over. Slots and positions are left alone, so Shuffle or
// SetCharacters has to follow.
void PuzzleLine::InitializeCharacters(const std::vector<Characters>& selectedCharacters) {
    currentParts_.clear();
    for (auto* part : parts) {
        if (std::find(selectedCharacters.begin(), selectedCharacters.end(), part->Charcater()) !=
            selectedCharacters.end()) {
            currentParts_.push_back(part);
        }
    }
    for (auto* part : parts) {
        if (std::find(currentParts_.begin(), currentParts_.end(), part) != currentParts_.end()) {
            part->FadeIn();
        } else {
            part->FadeOut();
        }
    }
}

void PuzzleLine::Setup(float duration, float distance) {
    moveDuration = duration;
    distanceBetweenParts = distance;
    // The middle slot is derived here and nowhere else, so the parts must be chosen first. A later
    // phase can skip Setup only while it has the same number of parts.
    halfCount_ = static_cast<int>(currentParts_.size()) / 2;
    // Dropping the earlier subscriptions keeps a repeated Setup from making one click ask for two
    // steps.
    subscriptions_.clear();
    if (nextButton) subscriptions_.push_back(nextButton->OnClicked.Subscribe([this] { MoveToNext(moveDuration, true).Forget(); }));
    if (previousButton) {
        subscriptions_.push_back(previousButton->OnClicked.Subscribe([this] { MoveToPrevious(moveDuration, true).Forget(); }));
    }
    if (swipeHandler) {
        subscriptions_.push_back(swipeHandler->OnSwipe.Subscribe([this](DragDirection d) { HandleSwipe(d); }));
    }
}

void PuzzleLine::HandleSwipe(DragDirection dragDirection) {
    // The swipe handler names a stroke towards the right Left, so the parts follow the finger.
    if (dragDirection == DragDirection::Left) {
        MoveToNext(moveDuration, true).Forget();
    } else {
        MoveToPrevious(moveDuration, true).Forget();
    }
}

void PuzzleLine::SetCharacters(const std::vector<Characters>& characters) {
    // The new order is gathered aside, so a missing character throws with the line still
    // unchanged. A current part that the list omits leaves the line, and a repeated character
    // would enter its part twice.
    std::vector<PuzzlePart*> ordered;
    for (Characters c : characters) {
        auto it = std::find_if(currentParts_.begin(), currentParts_.end(),
                               [c](PuzzlePart* p) { return p->Charcater() == c; });
        if (it == currentParts_.end()) {
            throw std::invalid_argument("The line has no part of " + std::string(ToString(c)));
        }
        ordered.push_back(*it);
    }
    currentParts_ = std::move(ordered);
    SetPositions();
}

void PuzzleLine::Shuffle(std::mt19937& random) {
    std::shuffle(currentParts_.begin(), currentParts_.end(), random);
    SetPositions();
}

void PuzzleLine::SetPositions() {
    for (size_t k = 0; k < currentParts_.size(); ++k) {
        currentParts_[k]->SetSlot(static_cast<int>(k));
        PlaceOnSlot(*currentParts_[k]);
    }
}

void PuzzleLine::UpdateIndexes() {
    for (size_t k = 0; k < currentParts_.size(); ++k) currentParts_[k]->Index = static_cast<int>(k);
}

int PuzzleLine::Wrap(int slot) const {
    int n = static_cast<int>(currentParts_.size());
    if (n == 0) return slot;
    // The remainder of a negative number is negative in C++, hence the added n. With five parts,
    // slot -1 gives -1 + 5 = 4, and slot 5 gives 0.
    return ((slot % n) + n) % n;
}

void PuzzleLine::PlaceOnSlot(PuzzlePart& part) const {
    auto& t = part.GetTransform();
    engine::Vector3 p = t.LocalPosition();
    // With five parts 6.6 apart, slot 0 stands at (0 - 2) * 6.6 = -13.2, slot 2 at 0 and slot 4 at
    // 13.2. Only x changes; y and z stay as they were.
    p.x = static_cast<float>(part.Slot() - halfCount_) * distanceBetweenParts;
    t.SetLocalPosition(p);
}

engine::Task<> PuzzleLine::Move(int direction, float speedMultiplier, bool needCheck) {
    if (isMovingNow_ || blocked_) co_return;
    isMovingNow_ = true;
    std::vector<engine::Task<>> moves;
    engine::CancellationToken token = DestroyToken();
    for (auto* part : currentParts_) {
        auto& t = part->GetTransform();
        engine::Vector3 end = t.LocalPosition();
        // The end part slides one place past the strip before it wraps: at a spacing of 6.6, a
        // step of +1 takes slot 4 from 13.2 to 19.8, and it is then put on slot 0 at -13.2.
        end.x += static_cast<float>(direction) * distanceBetweenParts;
        auto tween = engine::LocalMoveTo(t, end, speedMultiplier);
        tween.SetEase(needCheck ? engine::Ease::InOutCubic : engine::Ease::Linear).SetLink(GetGameObject());
        moves.push_back(tween.Await(token));
    }
    co_await engine::WhenAll(std::move(moves));
    for (auto* part : currentParts_) {
        part->SetSlot(Wrap(part->Slot() + direction));
        PlaceOnSlot(*part);
    }
    // Cleared before the event is raised, because CurrentPart returns null while the flag is set
    // and a listener could not read the new centre.
    isMovingNow_ = false;
    std::stable_sort(currentParts_.begin(), currentParts_.end(),
                     [](PuzzlePart* a, PuzzlePart* b) { return a->Slot() < b->Slot(); });
    UpdateIndexes();
    if (needCheck) OnMoveEnded.Raise();
}

engine::Task<> PuzzleLine::MoveInstant(int direction) {
    if (isMovingNow_ || blocked_) co_return;
    isMovingNow_ = true;
    for (auto* part : currentParts_) {
        part->SetSlot(Wrap(part->Slot() + direction));
        PlaceOnSlot(*part);
    }
    isMovingNow_ = false;
}

void PuzzleLine::OnDestroy() { subscriptions_.clear(); }

}  // namespace app
