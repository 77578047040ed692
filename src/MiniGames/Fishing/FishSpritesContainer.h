#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace app::fishing {

// The fish pictures of the scene; each picture's name is a fish type.
class FishSpritesContainer : public engine::Component {
public:
    std::vector<engine::Sprite> fishes;

    const std::vector<engine::Sprite>& Fishes() const { return fishes; }
    // The first picture of that type, or none.
    engine::Sprite Find(const std::string& type) const {
        for (const auto& sprite : fishes) {
            if (sprite.Name() == type) return sprite;
        }
        return {};
    }
};

}  // namespace app::fishing
