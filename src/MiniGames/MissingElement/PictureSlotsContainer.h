#pragma once
#include <map>

#include "MiniGames/MissingElement/PictureType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace app {

class PictureSlots;

// The game's pictures, one shown at a time, and the background drawn behind each.
class PictureSlotsContainer : public engine::Component {
public:
    std::map<PictureType, PictureSlots*> _pictureSlots;
    std::map<PictureType, engine::Sprite> _pictures;
    engine::SpriteRenderer* _renderer = nullptr;

    // Shows that picture (the Forest picture for a type without one) and hides the others; throws
    // std::out_of_range when there is not even a Forest picture.
    PictureSlots& GetPictureSlots(PictureType pictureType);
    void SetBackground(PictureType pictureType);
    void Clear();
};

}  // namespace app
