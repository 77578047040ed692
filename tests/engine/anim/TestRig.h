/*
 * Supplies the small rig that the animation tests share, as editable JSON and as parsed data. A
 * test that needs a variant changes the result of RigJson and hands it to Rig.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace anim_test {

// A two-part rig whose animations are listed out of alphabetical order, with exact binary times so that
// event times compare exactly.
inline nlohmann::ordered_json RigJson() {
    // The tests depend on these exact values, down to the order of the entries, which ordered_json
    // preserves. Walk's events are out of time order, and idle has neither timelines nor events.
    return nlohmann::ordered_json::parse(R"({
  "rig": "test",
  "parts": [
    {"name": "body", "sprite": "Rig/body", "parent": "", "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "order": 1},
    {"name": "arm", "sprite": "Rig/arm", "parent": "body", "x": 100, "y": 50, "rotation": 0, "scaleX": 1, "scaleY": 1, "order": 0}
  ],
  "skins": {"default": {}, "red": {"arm": "Rig/arm_red"}},
  "animations": {
    "walk": {"duration": 1,
      "timelines": [{"part": "body", "property": "x", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 100}]}],
      "events": [{"t": 0.75, "name": "step"}, {"t": 0, "name": "start"}, {"t": 0.25, "name": "step"},
                 {"t": 1, "name": "end"}]},
    "wave": {"duration": 0.5,
      "timelines": [{"part": "arm", "property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 90}]},
                    {"part": "body", "property": "x", "keys": [{"t": 0, "v": 200}]}]},
    "blink": {"duration": 0.25,
      "timelines": [{"part": "arm", "property": "sprite", "keys": [{"t": 0, "v": "Rig/arm_closed"}, {"t": 0.125, "v": "Rig/arm"}]},
                    {"part": "body", "property": "alpha", "keys": [{"t": 0, "v": 0.5}]},
                    {"part": "body", "property": "y", "keys": [{"t": 0, "v": 0, "curve": "stepped"}, {"t": 0.25, "v": 80}]}]},
    "idle": {"duration": 2}
  }
})");
}

inline std::shared_ptr<const engine::SkeletonData> Rig(const nlohmann::ordered_json& json = RigJson()) {
    return engine::SkeletonData::Parse(json.dump(), "test.json");
}

}  // namespace anim_test
