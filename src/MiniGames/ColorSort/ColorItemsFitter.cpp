/*
 * Reparents items to anchors by index up to the shorter list: with 3 items and 5 anchors, the last
 * two anchors get nothing.
 */
#include "MiniGames/ColorSort/ColorItemsFitter.h"

#include <algorithm>

#include "MiniGames/ColorSort/ColorItem.h"
#include "engine/scene/Transform.h"

namespace app::color_sort {

void ColorItemsFitter::FitItems(const std::vector<ColorItem*>& items) {
    size_t n = std::min(items.size(), anchors.size());
    for (size_t i = 0; i < n; ++i) {
        auto& t = items[i]->GetTransform();
        t.SetParent(&anchors[i]->GetTransform(), false);
        // Comes after the reparenting because the position is relative to the new parent.
        t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

}  // namespace app::color_sort
