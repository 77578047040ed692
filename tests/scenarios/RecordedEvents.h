#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/cloud/RecordingEventSink.h"

namespace app::testing {

// Whether an event `name` went out whose parameter `key` is `value` and which names `game`.
inline bool HasEvent(const engine::RecordingEventSink& sink, const std::string& name, const std::string& key,
                     std::string_view value, std::string_view game) {
    auto text = [](const engine::EventParameter& p) {
        const auto* s = std::get_if<std::string>(&p.value);
        return s ? *s : std::string();
    };
    for (const auto& r : sink.records) {
        if (r.name != name) continue;
        bool hasValue = false, hasGame = false;
        for (const auto& p : r.parameters) {
            hasValue |= p.name == key && text(p) == value;
            hasGame |= text(p) == game;
        }
        if (hasValue && hasGame) return true;
    }
    return false;
}

// Whether the game's "done" report went out.
inline bool ReportedDone(const engine::RecordingEventSink& sink, std::string_view game) {
    return HasEvent(sink, "interactive_game_action", "state", "done", game);
}

}  // namespace app::testing
