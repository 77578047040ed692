#pragma once
#include "engine/core/Event.h"

namespace app::bath {

// The button that ends the greeting: Appear shows it and fades it in over 0.5 s, a tap raises OnPressed
// once, FadeOut fades it over 0.5 s and then hides it.
class IStartBathButton {
public:
    virtual ~IStartBathButton() = default;
    virtual void Appear() = 0;
    virtual void FadeOut() = 0;
    virtual engine::Event<>& OnPressed() = 0;
};

}  // namespace app::bath
