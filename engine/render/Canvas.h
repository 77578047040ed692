#pragma once
#include <string_view>

#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"

namespace engine {

// The root of a piece of UI placed in world space: every Graphic below it sorts on the canvas's layer and
// order (and its z), and among themselves in hierarchy order, so UI shares world coordinates with sprites.
class Canvas : public Component {
public:
    int SortingLayer() const { return layer_; }
    void SetSortingLayer(std::string_view name) { layer_ = SortingLayers::IndexOf(name); }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

private:
    int layer_ = SortingLayers::UI;
    int order_ = 0;
};

}  // namespace engine
