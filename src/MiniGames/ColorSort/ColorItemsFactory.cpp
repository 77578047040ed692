/*
 * Builds an item with the assigned builder, then raises OnCreate, so listeners get the finished
 * item before the caller does.
 */
#include "MiniGames/ColorSort/ColorItemsFactory.h"

#include <stdexcept>

#include "MiniGames/ColorSort/ColorItem.h"

namespace app::color_sort {

ColorItem& ColorItemsFactory::Create(const ColorItemTemplate& itemTemplate) {
    if (!builder) throw std::logic_error("ColorItemsFactory has no item builder");
    ColorItem& item = builder(itemTemplate, parent ? *parent : GetGameObject());
    OnCreate.Raise(item);
    return item;
}

}  // namespace app::color_sort
