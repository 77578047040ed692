#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace app {

// Scales a UI panel in and out. Each time its object is enabled the panel starts at scale zero and, with
// startOnAwake, grows to full size with startEase. DoScale tweens the local scale to (x, y, 0) over
// duration - closeValue seconds (zero or less: at once); a new DoScale takes over from the one still
// running, so a panel shrinking away is never grown back by an older tween.
class UIScaler : public engine::Component {
public:
    float duration = 0.5f;
    engine::Ease startEase = engine::Ease::OutBack;
    bool startOnAwake = true;

    void DoScale(engine::Vector2 scale, engine::Ease ease = engine::Ease::Linear, float closeValue = 0.0f);

protected:
    void OnEnable() override;

private:
    engine::Tween tween_;
};

}  // namespace app
