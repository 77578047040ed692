/*
 * Reads keyframe timelines from JSON and samples them at a given time. Parse builds the key list,
 * and the samplers all go through Locate to find the key in force and how far the time has moved
 * towards the next one. They index the keys without checks, so a timeline must hold at least one
 * key and be sorted by time; Parse enforces both, and one filled by other means has to keep to the
 * same rules.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

size_t Timeline::Locate(float time, float& blend) const {
    blend = 0.0f;
    // Finds the first key strictly later than the time. With keys at 0, 1 and 3, time 2 stops at
    // the key at 3, so i is 1 and blend is (2 - 1) / (3 - 1) = 0.5. Where several keys share a
    // time, the last of them wins.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return 0;
    size_t i = static_cast<size_t>(after - keys.begin()) - 1;
    // Blend stays 0 for the last key and for stepped ones, which tells the samplers to hold the
    // value.
    if (after == keys.end() || keys[i].stepped) return i;
    float span = after->time - keys[i].time;
    if (span > 0.0f) blend = (time - keys[i].time) / span;
    return i;
}

float Timeline::NumberAt(float time) const {
    float blend;
    size_t i = Locate(time, blend);
    // Must return before the interpolation: with blend 0 there may be no key i + 1 to read.
    if (blend <= 0.0f) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * blend;
}

Color Timeline::ColorAt(float time) const {
    float blend;
    size_t i = Locate(time, blend);
    if (blend <= 0.0f) return keys[i].color;
    return Color::Lerp(keys[i].color, keys[i + 1].color, blend);
}

const std::string& Timeline::SpriteAt(float time) const {
    float blend;
    // The blend is ignored, as sprites cannot be mixed.
    return keys[Locate(time, blend)].sprite;
}

namespace {

Color ReadColor(const AnimJsonReader& v) {
    size_t n = v.ExpectArray();
    if (n != 3 && n != 4) v.Fail("expected [r, g, b] or [r, g, b, a] in 0..1");
    // Alpha starts at 1, so a three-channel colour such as [1, 0.5, 0] is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n; ++i) {
        double x = v.At(i).Number();
        if (x < 0 || x > 1) v.At(i).Fail("colour channels are 0..1");
        c[i] = static_cast<float>(x);
    }
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

Timeline Timeline::Parse(const AnimJsonReader& r, const char* targetField, float duration) {
    r.ExpectObject({targetField, "property", "keys"});
    Timeline tl;
    tl.target = r.Child(targetField).String();
    auto prop = r.Child("property");
    auto parsed = ParseAnimProperty(prop.String());
    // The code below reads the parsed value unconditionally, so it relies on Fail not returning.
    if (!parsed) {
        prop.Fail(fmt::format("unknown property '{}' (expected x, y, rotation, scaleX, scaleY, alpha, color or sprite)",
                              prop.String()));
    }
    tl.property = *parsed;
    auto keys = r.Child("keys");
    size_t n = keys.ExpectArray();
    if (n == 0) keys.Fail("needs at least one key");
    for (size_t i = 0; i < n; ++i) {
        auto k = keys.At(i);
        k.ExpectObject({"t", "v", "curve"});
        Keyframe key;
        auto t = k.Child("t");
        key.time = static_cast<float>(t.NonNegative());
        // The small tolerance lets a key placed right at the end pass despite float rounding: with
        // duration 0.5, 0.5000005 is accepted and 0.501 is not.
        if (key.time > duration + 1e-6f) t.Fail(fmt::format("key time {} is past the duration {}", key.time, duration));
        // Equal times are allowed: two keys at 1.0 make the value jump there, since Locate picks
        // the later one.
        if (!tl.keys.empty() && key.time < tl.keys.back().time) t.Fail("key times go backwards");
        auto v = k.Child("v");
        switch (tl.property) {
            case AnimProperty::Sprite:
                key.sprite = v.String();
                if (key.sprite.empty()) v.Fail("empty sprite key");
                // Set before the curve is read, and a "linear" curve does not clear it, so a
                // sprite key is stepped whatever the file says.
                key.stepped = true;
                break;
            case AnimProperty::Color:
                key.color = ReadColor(v);
                break;
            case AnimProperty::Alpha:
                key.value = static_cast<float>(v.Number());
                if (key.value < 0 || key.value > 1) v.Fail("alpha is 0..1");
                break;
            default:
                key.value = static_cast<float>(v.Number());
                break;
        }
        // Without a curve the key keeps its default; "linear" is accepted but changes nothing.
        if (k.Has("curve")) {
            auto c = k.Child("curve");
            std::string curve = c.String();
            if (curve == "stepped") key.stepped = true;
            else if (curve != "linear") c.Fail(fmt::format("unknown curve '{}' (expected linear or stepped)", curve));
        }
        tl.keys.push_back(std::move(key));
    }
    return tl;
}

}  // namespace engine
