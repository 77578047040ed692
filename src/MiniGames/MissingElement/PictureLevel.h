#pragma once
#include <vector>

#include "MiniGames/Forms/ShapesFactory.h"

namespace app {

// One picture at one difficulty: how many outlines complete it, how many shapes wait on the panel at its
// start, and its shapes in the order they are offered.
struct PictureLevel {
    int MissingCount = 0;
    int VisibleCount = 0;
    std::vector<ShapeTemplate> Shapes;
};

}  // namespace app
