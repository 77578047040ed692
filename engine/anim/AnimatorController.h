#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// A loaded animator: clips, states that play them, named triggers and the transitions between states.
// Immutable once loaded; shared by every Animator using it.
//
// File format (content/anims/<name>.json):
//   {"animator": name,
//    "triggers": ["<trigger>", ...],
//    "defaultState": "<state>",
//    "clips": {"<clip>": {"duration": s, "loop": bool (default false),
//        "timelines": [{"path": child path from the animator's object ("" = itself),
//                       "property": x|y|rotation|scaleX|scaleY|alpha|color|sprite, "keys": [{"t", "v", "curve"?}]}],
//        "events": [{"t", "function": method name, "arg": string or number (optional)}]}},
//    "states": {"<state>": {"clip": "<clip>", "speed": factor (default 1)}},
//    "transitions": [{"from": "<state>" or "*" (any state), "to": "<state>",
//                     "trigger": "<trigger>" and/or "atEnd": true (when the clip ends, or a loop of it)}]}
// Transitions are tried in file order. Every name must be declared in the file; unknown fields are errors.
class AnimatorController {
public:
    struct State {
        std::string name;
        size_t clip = 0;
        float speed = 1.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        size_t to = 0;
        std::string trigger;  // empty: none
        bool atEnd = false;
    };

    // Throw AnimationLoadError naming the file and the field at fault.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& path);
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, const std::string& file);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<bool>& ClipLoops() const { return clipLoops_; }
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const std::vector<std::string>& Triggers() const { return triggers_; }
    size_t DefaultState() const { return defaultState_; }

    int FindState(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;

private:
    std::string name_;
    std::string file_;
    std::vector<AnimationClip> clips_;
    std::vector<bool> clipLoops_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    size_t defaultState_ = 0;
};

}  // namespace engine
