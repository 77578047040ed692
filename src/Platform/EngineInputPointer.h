#pragma once
#include "Platform/IPointerInput.h"

namespace app {

// The touches of the engine's input, frame by frame.
class EngineInputPointer final : public IPointerInput {
public:
    int TouchCount() const override;
    Touch GetTouch(int index) const override;
};

}  // namespace app
