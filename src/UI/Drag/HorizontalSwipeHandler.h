#pragma once
#include "UI/Drag/DragDirection.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app {

// Turns a press and release into a horizontal swipe when the gesture lasted longer than minSwipeTime and
// travelled more than minSwipeLenght horizontally (vertical movement is not looked at). No tap filter and
// no one-action guard. Subclasses react in DoDragAction, listeners through OnSwipe.
class HorizontalSwipeHandler : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    float minSwipeTime = 0.03f;
    float minSwipeLenght = 200.0f;

    void SetMinSwipeLenght(float value) { minSwipeLenght = value; }
    // The direction of the last release, swipe or not.
    DragDirection Direction() const { return dragDirection_; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    engine::Event<DragDirection> OnSwipe;

protected:
    virtual void DoDragAction() {}

private:
    DragDirection dragDirection_ = DragDirection::Right;
    double startDragTime_ = 0.0;
    engine::Vector2 startSwipePosition_{};
};

}  // namespace app
