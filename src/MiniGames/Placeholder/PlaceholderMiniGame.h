#pragma once
#include "MiniGames/IMiniGameLifeCycle.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app {

// The screen of a game entry whose game is not built yet: a tap on it (anywhere but the close button, which
// takes its own taps first) finishes the game, so the framework's reward, count and way back (and the loop)
// can be walked through every entry. Its object carries a collider over the whole screen.
class PlaceholderMiniGame : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<IMiniGameLifeCycle>;
    void Construct(IMiniGameLifeCycle& lifeCycle) { lifeCycle_ = &lifeCycle; }

    void OnPointerDown(const engine::PointerEventData& data) override;

private:
    IMiniGameLifeCycle* lifeCycle_ = nullptr;
    bool finished_ = false;
};

}  // namespace app
