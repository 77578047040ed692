#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}

namespace app {

// The dimmed backdrop behind a view: the Image of its object fades between transparent and its template
// alpha. A tap closes the view above it when `closeView` is set. The fades end with the backdrop's object.
class ViewBackdrop : public UIButton {
public:
    float showDuration = 0.3f;
    bool hideOnStart = true;  // starts transparent
    bool autoShow = true;     // fades in by itself when created
    bool closeView = false;

    // Complete when the fade has ended; fail with OperationCanceled when the object goes first.
    engine::Task<> Show();
    engine::Task<> Hide();
    // The closing fade: blocks further taps and fades out with InExpo over `duration`.
    engine::Task<> Hide(float duration);

protected:
    void Awake() override;
    engine::Task<> DoClickAction() override;

private:
    engine::Task<> FadeTo(float alpha, float duration, bool closing);
    engine::Image* Picture() const;

    float shownAlpha_ = 1.0f;
};

}  // namespace app
