#pragma once
#include "engine/render/Sprite.h"

namespace app {

// What is drawn behind a digit's picture.
struct NumbersBackground {
    engine::Sprite BackgroundSprite;
    engine::Sprite AdditionalObjectSprite;
};

}  // namespace app
