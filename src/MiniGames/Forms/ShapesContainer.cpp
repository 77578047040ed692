/*
 * Keeps the shapes not yet handed out in a list that Setup fills through the factory and each pop
 * shortens; the maximum count stays at what Setup made.
 */
#include "MiniGames/Forms/ShapesContainer.h"

#include <stdexcept>

#include "MiniGames/Forms/Shape.h"

namespace app {

void ShapesContainer::Setup() {
    int created = 0;
    for (const auto& t : templates) {
        shapes_.push_back(&factory_->Create(t));
        ++created;
    }
    maxShapesCount_ = created;
}

Shape& ShapesContainer::PopRandomItem() {
    if (shapes_.empty()) throw std::out_of_range("no shape is left to offer");
    // Range must leave out its upper bound: with 3 shapes left, an index of 3 would lie past the
    // end.
    auto index = static_cast<size_t>(random_->Range(0, static_cast<int>(shapes_.size())));
    Shape* shape = shapes_[index];
    shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(index));
    return *shape;
}

}  // namespace app
