#pragma once
#include <random>
#include <vector>

#include "MiniGames/Puzzle/Characters.h"
#include "MiniGames/Puzzle/PuzzlePart.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Drag/HorizontalSwipeHandler.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// One carousel strip of the puzzle: the current phase's parts stand on equally spaced slots along local x,
// slot k at (k - count/2) * distanceBetweenParts (an odd count), and the part on the middle slot is the
// line's current part. A step moves every part one slot; one that leaves an end comes in at the other.
// Slots are whole numbers, so the centre test never depends on float arithmetic. A step asked for while
// the line steps or is blocked is dropped, not queued. An animated step re-sorts the current parts left to
// right, renumbers them and, with needCheck, raises OnMoveEnded once; an instant step does neither. A step
// cut short by the line's destruction ends with OperationCanceled and touches nothing more.
class PuzzleLine : public engine::Component {
public:
    HorizontalSwipeHandler* swipeHandler = nullptr;
    UIButton* nextButton = nullptr;
    UIButton* previousButton = nullptr;
    std::vector<PuzzlePart*> parts;
    float distanceBetweenParts = 6.6f;
    float moveDuration = 0.45f;

    const std::vector<PuzzlePart*>& CurrentParts() const { return currentParts_; }
    bool IsMovingNow() const { return isMovingNow_; }
    bool Block() const { return blocked_; }
    void SetBlock(bool value);

    // The part on the middle slot; none while a step runs.
    PuzzlePart* CurrentPart() const;
    Characters CurrentCharacter() const;
    std::vector<Characters> CharactersList() const;

    void InitializeCharacters(const std::vector<Characters>& selectedCharacters);
    void Setup(float moveDuration, float distanceBetweenParts);
    void HandleSwipe(DragDirection dragDirection);
    // Every character must be among the current parts'.
    void SetCharacters(const std::vector<Characters>& characters);
    void Shuffle(std::mt19937& random);
    void SetPositions();
    void UpdateIndexes();

    // `speedMultiplier` is the step's duration in seconds.
    engine::Task<> MoveToNext(float speedMultiplier, bool needCheck = true) { return Move(+1, speedMultiplier, needCheck); }
    engine::Task<> MoveToPrevious(float speedMultiplier, bool needCheck = true) {
        return Move(-1, speedMultiplier, needCheck);
    }
    engine::Task<> MoveToNextLearning() { return MoveInstant(+1); }
    engine::Task<> Move(int direction, float speedMultiplier, bool needCheck = true);
    // Complete on return.
    engine::Task<> MoveInstant(int direction);

    engine::Event<> OnMoveEnded;

protected:
    void OnDestroy() override;

private:
    int HalfCount() const { return halfCount_; }
    int Wrap(int slot) const;
    void PlaceOnSlot(PuzzlePart& part) const;

    std::vector<PuzzlePart*> currentParts_;
    bool isMovingNow_ = false;
    bool blocked_ = false;
    int halfCount_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
