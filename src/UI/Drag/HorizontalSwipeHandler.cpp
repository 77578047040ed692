#include "UI/Drag/HorizontalSwipeHandler.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/PointerEventData.h"

namespace app {

void HorizontalSwipeHandler::OnPointerDown(const engine::PointerEventData& eventData) {
    startSwipePosition_ = eventData.position;
    startDragTime_ = engine::Runtime::Current().GetTime().time;
}

void HorizontalSwipeHandler::OnPointerUp(const engine::PointerEventData& eventData) {
    dragDirection_ = startSwipePosition_.x > eventData.position.x ? DragDirection::Right : DragDirection::Left;
    if (engine::Runtime::Current().GetTime().time - startDragTime_ <= minSwipeTime) return;
    // Screen pixels are never negative here, so the difference of the magnitudes is the travel.
    float travel = std::abs(std::abs(startSwipePosition_.x) - std::abs(eventData.position.x));
    if (travel <= minSwipeLenght) return;
    DoDragAction();
    OnSwipe.Raise(dragDirection_);
}

}  // namespace app
