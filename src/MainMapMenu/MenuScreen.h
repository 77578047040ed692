#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace app {

class InteractiveObjectsLifeCycle;

// One full-screen screen of the map. The scroller sizes and places it (Setup), and drives it through a scroll:
// Enable the target, Exit the one being left, move the camera, Enter the target, Disable the one left. The
// base Enter clears the dark overlay (when coming from a dark screen) and plays the object groups; Exit fades
// the overlay in (when going to a dark screen) and pauses them; neither waits for its fade. Screens with
// their own behaviour override the four virtual operations, calling the base where they keep its effect.
// Without an overlay or a group life cycle the steps that use them are skipped.
class MenuScreen : public engine::Component {
public:
    InteractiveObjectsLifeCycle* interactiveObjects = nullptr;
    // The illustration; its width is the screen's width before scaling.
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::SpriteRenderer* darkBackground = nullptr;
    bool isDarkScreen = false;
    float fadeDuration = 0.3f;

    bool IsDarkScreen() const { return isDarkScreen; }

    virtual engine::Task<> Enter(bool enableDark);
    virtual engine::Task<> Exit(bool enableDark);
    virtual void Enable(bool enableDark);
    virtual void Disable();

    void Setup(engine::Vector3 position, float worldScreenWidth);
    void Lock();
    void UnLock();
    // The overlay fades: Show to opaque over fadeDuration / 2.5, Hide to clear over fadeDuration. A new fade
    // ends the one running (whose wait then ends normally).
    engine::Task<> Show();
    engine::Task<> Hide();
    void SetDarkAlphaBG(float alpha);

private:
    engine::Task<> FadeOverlay(float alpha, float duration);

    engine::Tween currentTween_;
};

}  // namespace app
