#pragma once
#include <vector>

#include "MiniGames/Forms/ShapesFactory.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

class Shape;

// The shape sorter's shapes: Setup makes one of each template, in order; PopRandomItem hands out a random
// one of those not handed out yet (throws std::out_of_range when none is left).
class ShapesContainer : public engine::Component {
public:
    using ConstructInject = engine::Deps<ShapesFactory, IRandomGenerator>;

    std::vector<ShapeTemplate> templates;

    void Construct(ShapesFactory& factory, IRandomGenerator& random) {
        factory_ = &factory;
        random_ = &random;
    }

    void Setup();
    Shape& PopRandomItem();
    bool IsEmpty() const { return shapes_.empty(); }
    int MaxShapesCount() const { return maxShapesCount_; }
    const std::vector<Shape*>& Shapes() const { return shapes_; }

private:
    ShapesFactory* factory_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    std::vector<Shape*> shapes_;
    int maxShapesCount_ = 0;
};

}  // namespace app
