#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class PlaceholderScreen;

// The one button of a placeholder screen: a tap on its picture completes the screen.
class PlaceholderButton : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<PlaceholderScreen> screen;

    void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace app
