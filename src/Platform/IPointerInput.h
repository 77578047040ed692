#pragma once
#include "engine/core/Vector2.h"

namespace app {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    engine::Vector2 position;  // screen pixels
};

// The touches of this frame; touch 0 is the first finger (or the mouse).
class IPointerInput {
public:
    virtual ~IPointerInput() = default;
    virtual int TouchCount() const = 0;
    virtual Touch GetTouch(int index) const = 0;
};

}  // namespace app
