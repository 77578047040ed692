#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app::color_sort {

class ColorItem;

// Lays a wave out: item i goes under anchor i, at its centre. Items beyond the anchors stay where they are
// (level data gives at least as many anchors as categories).
class ColorItemsFitter : public engine::Component {
public:
    std::vector<engine::GameObject*> anchors;

    void FitItems(const std::vector<ColorItem*>& items);
};

}  // namespace app::color_sort
