#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace app {

// One icon of a progress bar, switching between an empty and a filled sprite.
class ProgressBarIcon : public engine::Component {
public:
    engine::Sprite emptyIcon;
    engine::Sprite fillIcon;
    engine::Image* image = nullptr;  // its own image unless set

    // The shown sprite's size in world units.
    engine::Vector3 Size() const;
    bool IsEmpty() const;
    void ShowFilling() { SetIcon(fillIcon); }
    void ShowEmptyIcon() { SetIcon(emptyIcon); }
    void SetIcon(const engine::Sprite& sprite);

protected:
    void Awake() override;
};

}  // namespace app
