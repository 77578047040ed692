#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class Shape;

// The places where shapes wait to be taken: FitShape puts a shape on the first free one (throws
// std::runtime_error when every place holds a shape).
class ShapesFitter : public engine::Component {
public:
    std::vector<engine::GameObject*> anchors;

    void FitShape(Shape& shape);
};

}  // namespace app
