/*
 * Keeps one picture's outlines in step with the difficulty being played and counts the shapes
 * placed on them. Setup must run before shapes are placed, as it prepares the outlines and resets
 * the count; PutRight then finds the outline by shape type and fills it. A difficulty without
 * outlines leaves nothing to show or fill.
 */
#include "MiniGames/MissingElement/PictureSlots.h"

#include "MiniGames/Forms/Shape.h"
#include "MiniGames/MissingElement/ShapeSlot.h"
#include "engine/scene/GameObject.h"

namespace app {

void PictureSlots::Setup(int currentLevelIndex) {
    FilledCount = 0;
    // Outlines of every difficulty are switched off first, so none stays visible from a level
    // played before.
    for (auto& [level, list] : slots) {
        for (auto* slot : list) slot->GetGameObject().SetActive(false);
    }
    auto it = slots.find(currentLevelIndex);
    if (it == slots.end()) return;
    for (auto* slot : it->second) {
        // Init fetches the renderer that the slot's Setup switches on, so it has to come first.
        slot->Init();
        slot->GetGameObject().SetActive(true);
        slot->Setup();
    }
}

void PictureSlots::Clear(int currentLevelIndex) {
    FilledCount = 0;
    auto it = slots.find(currentLevelIndex);
    if (it == slots.end()) return;
    for (auto* slot : it->second) slot->Clear();
}

ShapeSlot* PictureSlots::GetCorrectSlot(const Shape& shape, int currentLevelIndex) const {
    auto it = slots.find(currentLevelIndex);
    if (it == slots.end()) return nullptr;
    for (auto* slot : it->second) {
        if (slot->shapeType == shape.Type()) return slot;
    }
    return nullptr;
}

void PictureSlots::PutRight(Shape& shape, int currentLevelIndex) {
    ShapeSlot* slot = GetCorrectSlot(shape, currentLevelIndex);
    // A shape without a matching outline changes nothing: no count, no animation.
    if (!slot) return;
    slot->PutShape(shape);
    ++FilledCount;
    shape.PlayRightAnimation();
}

}  // namespace app
