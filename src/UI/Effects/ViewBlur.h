#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/scene/Ref.h"

namespace engine {
class Graphic;
}

namespace app {

class PopUpView;

// The backdrop of a view: a full-screen image that fades in and out and, when tapped, closes its view
// (unless closeView is off; listeners of OnClicked react either way). Its fades end with its object: a
// backdrop destroyed mid-fade stops where it stands and the wait ends as cancelled.
class ViewBlur : public UIButton {
public:
    engine::Graphic* image = nullptr;  // its own graphic unless set
    float showDuration = 0.3f;
    engine::Ref<PopUpView> view;       // the nearest view above it unless set
    bool closeView = true;
    bool hideOnStart = false;
    bool autoShow = false;

    virtual engine::Task<> Show();
    virtual engine::Task<> Hide();
    // Locks the backdrop and fades it out with an ease that holds, then drops (the settings view's close).
    engine::Task<> Hide(float duration);

protected:
    void Awake() override;
    engine::Task<> DoClickAction() override;
    engine::Task<> FadeTo(float alpha, float duration, bool inExpo);
};

}  // namespace app
