/*
 * Computes eased progress with one switch over closed-form curves, working in double and narrowing
 * to float on return. Progress is clamped first, then many branches shift or scale t in place so
 * that a plain power, root or sine can serve for each half of the curve. Bounce and Elastic rely
 * on two helpers, one giving the bouncing arcs and the other the amplitude and phase of the wave.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double Pi = std::numbers::pi;

// Four parabolas of equal curvature, each recentred by its subtraction and lifted by its constant.
// Since n equals d squared, neighbouring arcs meet at 1. For t = 0.5 the second arc applies: t
// becomes about -0.0455, n * t * t is 0.015625, and the result is 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    // At t = 1 this leaves about 0.0455, whose arc adds 0.015625 to 0.984375 and so ends on 1.
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Elastic's phase shift: with amplitude a >= 1 the wave starts where a * sin(...) reaches 1.
void ElasticShape(double amplitude, double period, double& a, double& s) {
    a = amplitude;
    // asin(1 / a) is defined only for a >= 1, so smaller amplitudes are raised to 1 first. The
    // quarter period is what the other formula gives for a = 1, as asin(1) is a quarter turn.
    if (a < 1.0) {
        a = 1.0;
        s = period / 4.0;
    } else {
        s = period / (2.0 * Pi) * std::asin(1.0 / a);
    }
}

}  // namespace

bool IsBackEase(Ease e) { return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack; }
bool IsElasticEase(Ease e) { return e == Ease::InElastic || e == Ease::OutElastic || e == Ease::InOutElastic; }

float EaseEvaluate(Ease ease, float progress, float overshoot, float amplitude, float period) {
    double t = std::clamp(static_cast<double>(progress), 0.0, 1.0);
    const double s = overshoot;
    switch (ease) {
        case Ease::Linear: return static_cast<float>(t);
        case Ease::InSine: return static_cast<float>(1.0 - std::cos(t * Pi / 2.0));
        case Ease::OutSine: return static_cast<float>(std::sin(t * Pi / 2.0));
        case Ease::InOutSine: return static_cast<float>(-0.5 * (std::cos(Pi * t) - 1.0));
        case Ease::InQuad: return static_cast<float>(t * t);
        case Ease::OutQuad: return static_cast<float>(-t * (t - 2.0));
        case Ease::InOutQuad:
            // Doubling t lets each half run over its own unit range. For t = 0.75 it becomes 1.5,
            // then 0.5 after the shift, and the result is 0.875.
            t *= 2.0;
            if (t < 1.0) return static_cast<float>(0.5 * t * t);
            t -= 1.0;
            return static_cast<float>(-0.5 * (t * (t - 2.0) - 1.0));
        case Ease::InCubic: return static_cast<float>(t * t * t);
        case Ease::OutCubic: t -= 1.0; return static_cast<float>(t * t * t + 1.0);
        case Ease::InOutCubic:
            t *= 2.0;
            if (t < 1.0) return static_cast<float>(0.5 * t * t * t);
            // Subtracting 2 makes t run from -1 to 0 over the second half, so the cube rises from
            // -1 to 0 and the result from 0.5 to 1.
            t -= 2.0;
            return static_cast<float>(0.5 * (t * t * t + 2.0));
        case Ease::InQuart: return static_cast<float>(t * t * t * t);
        case Ease::OutQuart: t -= 1.0; return static_cast<float>(-(t * t * t * t - 1.0));
        case Ease::InOutQuart:
            t *= 2.0;
            if (t < 1.0) return static_cast<float>(0.5 * t * t * t * t);
            t -= 2.0;
            // An even power loses the sign of t, so the curve is flipped by the negative factor; t
            // = -1 gives 0.5 and t = 0 gives 1.
            return static_cast<float>(-0.5 * (t * t * t * t - 2.0));
        // The exponential curves never reach their ends on their own; the ends are pinned.
        case Ease::InExpo: return t == 0.0 ? 0.0f : static_cast<float>(std::pow(2.0, 10.0 * (t - 1.0)));
        case Ease::OutExpo: return t == 1.0 ? 1.0f : static_cast<float>(1.0 - std::pow(2.0, -10.0 * t));
        case Ease::InOutExpo:
            // Without the pin, t = 0 would give 0.5 * 2^-10, about 0.0005, and a tween would start
            // with a small jump.
            if (t == 0.0 || t == 1.0) return static_cast<float>(t);
            t *= 2.0;
            if (t < 1.0) return static_cast<float>(0.5 * std::pow(2.0, 10.0 * (t - 1.0)));
            return static_cast<float>(0.5 * (2.0 - std::pow(2.0, -10.0 * (t - 1.0))));
        case Ease::InCirc: return static_cast<float>(1.0 - std::sqrt(1.0 - t * t));
        case Ease::OutCirc: t -= 1.0; return static_cast<float>(std::sqrt(1.0 - t * t));
        case Ease::InOutCirc:
            t *= 2.0;
            if (t < 1.0) return static_cast<float>(-0.5 * (std::sqrt(1.0 - t * t) - 1.0));
            t -= 2.0;
            return static_cast<float>(0.5 * (std::sqrt(1.0 - t * t) + 1.0));
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot; that is the
        // pull back before the start.
        case Ease::InBack: return static_cast<float>(t * t * ((s + 1.0) * t - s));
        case Ease::OutBack: t -= 1.0; return static_cast<float>(t * t * ((s + 1.0) * t + s) + 1.0);
        case Ease::InOutBack: {
            // Each half covers only half the output range, which would shrink the overshoot. The
            // larger factor makes the default dip about 0.2 before halving, so it stays near 10%.
            const double s2 = s * 1.525;
            t *= 2.0;
            if (t < 1.0) return static_cast<float>(0.5 * (t * t * ((s2 + 1.0) * t - s2)));
            t -= 2.0;
            return static_cast<float>(0.5 * (t * t * ((s2 + 1.0) * t + s2) + 2.0));
        }
        case Ease::InElastic: {
            if (t == 0.0 || t == 1.0) return static_cast<float>(t);
            // The exact ends have already returned, so the wave's tiny leftover there cannot show.
            // A period of zero or less falls back to the default, which also keeps the division by
            // p valid.
            const double p = period > 0.0f ? period : 0.3;
            double a, sh;
            ElasticShape(amplitude, p, a, sh);
            t -= 1.0;
            return static_cast<float>(-(a * std::pow(2.0, 10.0 * t) * std::sin((t - sh) * 2.0 * Pi / p)));
        }
        case Ease::OutElastic: {
            if (t == 0.0 || t == 1.0) return static_cast<float>(t);
            const double p = period > 0.0f ? period : 0.3;
            double a, sh;
            ElasticShape(amplitude, p, a, sh);
            return static_cast<float>(a * std::pow(2.0, -10.0 * t) * std::sin((t - sh) * 2.0 * Pi / p) + 1.0);
        }
        case Ease::InOutElastic: {
            if (t == 0.0 || t == 1.0) return static_cast<float>(t);
            const double p = period > 0.0f ? period : 0.45;
            double a, sh;
            ElasticShape(amplitude, p, a, sh);
            // Maps t to -1..1 around the midpoint: the wave grows while t is negative and dies
            // away after it. At the middle the sine term is -1 / a, so the second branch starts at
            // 0.5.
            t = t * 2.0 - 1.0;
            if (t < 0.0)
                return static_cast<float>(-0.5 * (a * std::pow(2.0, 10.0 * t) * std::sin((t - sh) * 2.0 * Pi / p)));
            return static_cast<float>(a * std::pow(2.0, -10.0 * t) * std::sin((t - sh) * 2.0 * Pi / p) * 0.5 + 1.0);
        }
        // The in curve is the out curve mirrored in both time and value, so the bounces come
        // first.
        case Ease::InBounce: return static_cast<float>(1.0 - OutBounce(1.0 - t));
        case Ease::OutBounce: return static_cast<float>(OutBounce(t));
        case Ease::InOutBounce:
            // Each half replays a full bounce curve at double speed and half height. For t = 0.25,
            // OutBounce(0.5) is 0.765625, so the result is about 0.117.
            if (t < 0.5) return static_cast<float>((1.0 - OutBounce(1.0 - 2.0 * t)) * 0.5);
            return static_cast<float>(OutBounce(2.0 * t - 1.0) * 0.5 + 0.5);
    }
    // Reached only by a value that matches no enumerator, which then behaves as linear.
    return static_cast<float>(t);
}

}  // namespace engine
