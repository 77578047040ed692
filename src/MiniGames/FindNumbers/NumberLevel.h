#pragma once
#include "engine/render/Sprite.h"

namespace app {

// A digit's two looks on the side panel: its empty outline and the filled digit.
struct NumberLevel {
    engine::Sprite NumberEmpty;
    engine::Sprite NumberFull;
};

}  // namespace app
