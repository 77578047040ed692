#pragma once

namespace engine {

// Easing curves: the usual Penner families. Each maps progress t in [0, 1] to eased progress, with f(0) = 0
// and f(1) = 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The one ease every tween gets unless it asks for another (sequences and shakes excepted: they are linear).
inline constexpr Ease DefaultEase = Ease::OutQuad;
// Back's usual overshoot: about a 10% overshoot.
inline constexpr float DefaultOvershoot = 1.70158f;

// Eased progress. Back uses `overshoot`; Elastic uses `amplitude` (below 1 reads as 1) and `period`
// (0 picks the usual 0.3, or 0.45 for InOutElastic). t outside [0, 1] is clamped.
float EaseEvaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float amplitude = 1.0f,
                   float period = 0.0f);

bool IsBackEase(Ease ease);
bool IsElasticEase(Ease ease);

}  // namespace engine
