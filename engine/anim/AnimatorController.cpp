/*
 * Reads an animator description from JSON into a read-only controller in which names have become
 * indices. Parse goes through triggers, clips, states, the default state and transitions in that
 * order, because states need the clip names, and transitions need the states and triggers. Bad
 * names are reported through the reader's Fail, and the code after such a call counts on it not
 * returning.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <sstream>

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationLoadError(path.string(), "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& file) {
    auto doc = AnimJsonReader::ParseDocument(text, file);
    AnimJsonReader root(doc, file);
    root.ExpectObject({"animator", "triggers", "defaultState", "clips", "states", "transitions"});
    auto c = std::make_shared<AnimatorController>();
    c->file_ = file;
    c->name_ = root.Child("animator").String();

    if (root.Has("triggers")) {
        auto triggers = root.Child("triggers");
        size_t n = triggers.ExpectArray();
        for (size_t i = 0; i < n; ++i) {
            auto t = triggers.At(i);
            std::string name = t.String();
            // An empty name is refused because an empty Transition::trigger means that the
            // transition has none.
            if (name.empty()) t.Fail("empty trigger name");
            if (c->HasTrigger(name)) t.Fail(fmt::format("trigger '{}' appears twice", name));
            c->triggers_.push_back(std::move(name));
        }
    }

    // Filled in step with clips_ and clipLoops_, so a name's position here is the clip's index in
    // all three.
    std::vector<std::string> clipNames;
    root.Child("clips").ForEachMember([&](const std::string& name, const AnimJsonReader& r) {
        c->clips_.push_back(AnimationClip::Parse(name, r, AnimationClip::Kind::Animator));
        c->clipLoops_.push_back(r.BoolOr("loop", false));
        clipNames.push_back(name);
    });

    root.Child("states").ForEachMember([&](const std::string& name, const AnimJsonReader& r) {
        r.ExpectObject({"clip", "speed"});
        State s;
        s.name = name;
        auto clip = r.Child("clip");
        std::string clipName = clip.String();
        auto it = std::find(clipNames.begin(), clipNames.end(), clipName);
        if (it == clipNames.end()) {
            clip.Fail(fmt::format("no clip '{}' (has: {})", clipName, fmt::join(clipNames, ", ")));
        }
        s.clip = static_cast<size_t>(it - clipNames.begin());
        // A speed of 0 is accepted: the Animator then holds the state at its start and takes none
        // of its end transitions.
        s.speed = r.Has("speed") ? static_cast<float>(r.Child("speed").NonNegative()) : 1.0f;
        c->states_.push_back(std::move(s));
    });
    if (c->states_.empty()) root.Child("states").Fail("needs at least one state");

    auto stateNames = [&] {
        std::vector<std::string> names;
        for (auto& s : c->states_) names.push_back(s.name);
        return fmt::format("{}", fmt::join(names, ", "));
    };
    // Turns a state name into its index. It can be used only once states_ is filled, and for an
    // unknown name the message lists the known ones.
    auto stateField = [&](const AnimJsonReader& f) {
        std::string name = f.String();
        int i = c->FindState(name);
        if (i < 0) f.Fail(fmt::format("no state '{}' (has: {})", name, stateNames()));
        return static_cast<size_t>(i);
    };
    c->defaultState_ = stateField(root.Child("defaultState"));

    if (root.Has("transitions")) {
        auto list = root.Child("transitions");
        size_t n = list.ExpectArray();
        for (size_t i = 0; i < n; ++i) {
            auto r = list.At(i);
            r.ExpectObject({"from", "to", "trigger", "atEnd"});
            Transition t;
            auto from = r.Child("from");
            // "*" is stored as -1, which no state index can be, and the Animator reads it as any
            // state.
            t.from = from.String() == "*" ? -1 : static_cast<int>(stateField(from));
            t.to = stateField(r.Child("to"));
            if (r.Has("trigger")) {
                auto trig = r.Child("trigger");
                t.trigger = trig.String();
                if (!c->HasTrigger(t.trigger)) {
                    trig.Fail(fmt::format("trigger '{}' is not declared in \"triggers\"", t.trigger));
                }
            }
            t.atEnd = r.BoolOr("atEnd", false);
            // Both may be given, and the transition then waits for the trigger and the clip's end.
            // With neither, nothing would ever start it.
            if (t.trigger.empty() && !t.atEnd) r.Fail("needs a \"trigger\" or \"atEnd\": true");
            if (t.atEnd && t.from < 0) r.Child("atEnd").Fail("an any-state transition cannot wait for a clip end");
            c->transitions_.push_back(std::move(t));
        }
    }
    return c;
}

// Returns the position in states_ or -1, which callers must test for before using the result as an
// index.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

}  // namespace engine
