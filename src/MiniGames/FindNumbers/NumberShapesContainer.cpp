/*
 * Creates outlines through the factory and remembers them in creation order, so the index given to
 * SetFull counts the Setup calls since the last Clear, from 0. A destroyed outline keeps its slot,
 * which stops the later indexes from shifting.
 */
#include "MiniGames/FindNumbers/NumberShapesContainer.h"

#include "MiniGames/FindNumbers/NumberShape.h"
#include "MiniGames/FindNumbers/NumbersFactory.h"

namespace app {

NumberShape& NumberShapesContainer::Setup(NumbersFactory& factory, const NumberLevels::ShapeTemplate& shapeTemplate,
                                          const NumberLevel& level) {
    NumberShape& shape = factory.Create(shapeTemplate);
    shape.Setup(level.NumberEmpty, level.NumberFull);
    _allShapes.emplace_back(shape);
    return shape;
}

// Null means either an index outside 0 to Count() - 1 or an outline that has been destroyed, so
// callers must check.
NumberShape* NumberShapesContainer::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _allShapes[static_cast<size_t>(index)].Get();
}

void NumberShapesContainer::SetFull(int number) {
    if (auto* shape = At(number)) shape->SetFull();
}

void NumberShapesContainer::SetEmpty() {
    for (auto& shape : _allShapes) {
        if (auto* s = shape.Get()) s->SetEmpty();
    }
}

// Forgets the outlines without destroying them; the next Setup starts again at index 0.
void NumberShapesContainer::Clear() { _allShapes.clear(); }

}  // namespace app
