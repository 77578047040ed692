#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Graphic;
class MediaPlayer;
}  // namespace engine

namespace app {

// Makes the picture that shows a video opaque once the player has its first frame: until then the picture
// keeps the colour its template gave it (often see-through, so no empty frame flashes). It listens from
// when it wakes to when it goes; the player's other events leave the picture alone. Both fields are set by
// whoever builds the scene, before the component wakes; neither is owned, and either may go first.
class CartoonUIEnabler : public engine::Component {
public:
    engine::MediaPlayer* mediaPlayer = nullptr;
    engine::Ref<engine::Graphic> ugui;

protected:
    void Awake() override;

private:
    void EnableUI();

    engine::Subscription firstFrame_;
};

}  // namespace app
