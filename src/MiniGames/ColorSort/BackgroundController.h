#pragma once
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace app::color_sort {

// The sorting scene's backdrop; a level shows its own picture (a content key). A picture that cannot be
// loaded leaves the previous one, with a warning.
class BackgroundController : public engine::Component {
public:
    engine::SpriteRenderer* background = nullptr;

    void SetBackground(const std::string& sprite);
};

}  // namespace app::color_sort
