#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class Shape;
class ShapeSlot;

// One picture: its outlines per difficulty (the index is the difficulty's value) and how many are filled.
class PictureSlots : public engine::Component {
public:
    std::map<int, std::vector<ShapeSlot*>> slots;
    int FilledCount = 0;

    // Only the outlines of that difficulty, empty and shown.
    void Setup(int currentLevelIndex);
    void Clear(int currentLevelIndex);
    // The first outline of that difficulty of the shape's type, filled or not; none without one.
    ShapeSlot* GetCorrectSlot(const Shape& shape, int currentLevelIndex) const;
    void PutRight(Shape& shape, int currentLevelIndex);
};

}  // namespace app
