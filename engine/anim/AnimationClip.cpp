/*
 * Builds a clip from its JSON node, in one of two dialects chosen by kind, which decides the
 * accepted field names. The duration is read first because the timelines are parsed against it and
 * event times are checked against it. Timelines and events may be absent, leaving those lists
 * empty; the first invalid field throws, so no partial clip is returned.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

AnimationClip AnimationClip::Parse(std::string name, const AnimJsonReader& r, Kind kind) {
    const bool rig = kind == Kind::Rig;
    // A rig clip rejects "loop" as an unknown field.
    if (rig) r.ExpectObject({"duration", "timelines", "events"});
    else r.ExpectObject({"duration", "timelines", "events", "loop"});
    AnimationClip clip;
    clip.name = std::move(name);
    clip.duration = static_cast<float>(r.Child("duration").NonNegative());
    if (r.Has("timelines")) {
        auto tls = r.Child("timelines");
        size_t n = tls.ExpectArray();
        for (size_t i = 0; i < n; ++i) {
            clip.timelines.push_back(Timeline::Parse(tls.At(i), rig ? "part" : "path", clip.duration));
        }
    }
    if (r.Has("events")) {
        auto evs = r.Child("events");
        size_t n = evs.ExpectArray();
        const char* nameField = rig ? "name" : "function";
        for (size_t i = 0; i < n; ++i) {
            auto e = evs.At(i);
            e.ExpectObject({"t", nameField, "arg"});
            AnimationEvent ev;
            auto t = e.Child("t");
            ev.time = static_cast<float>(t.NonNegative());
            // The small tolerance absorbs float rounding, so an event placed at the very end is
            // accepted.
            if (ev.time > clip.duration + 1e-6f) {
                t.Fail(fmt::format("event time {} is past the duration {}", ev.time, clip.duration));
            }
            auto nm = e.Child(nameField);
            ev.name = nm.String();
            if (ev.name.empty()) nm.Fail("empty name");
            if (e.Has("arg")) {
                auto a = e.Child("arg");
                if (a.Node().is_string()) ev.text = a.String();
                else if (a.Node().is_number()) ev.number = a.Number();
                else a.Fail("expected a string or a number");
            }
            clip.events.push_back(std::move(ev));
        }
        // Events may be authored in any order; the stable sort keeps those with equal times in
        // file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

}  // namespace engine
