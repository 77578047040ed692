#pragma once
#include <vector>

#include "MiniGames/FindNumbers/NumberLevels.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class NumberShape;
class NumbersFactory;

// The outlines of the digit in play, in panel order. It holds them weakly: the panel destroys them.
class NumberShapesContainer : public engine::Component {
public:
    NumberShape& Setup(NumbersFactory& factory, const NumberLevels::ShapeTemplate& shapeTemplate,
                       const NumberLevel& level);
    // Nothing when that outline is gone.
    void SetFull(int number);
    void SetEmpty();
    void Clear();

    int Count() const { return static_cast<int>(_allShapes.size()); }
    NumberShape* At(int index) const;

private:
    std::vector<engine::Ref<NumberShape>> _allShapes;
};

}  // namespace app
