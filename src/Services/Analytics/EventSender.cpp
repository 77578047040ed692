/*
 * Writes an event's name and parameters to the log, then hands the same data to the social client.
 * SendEvent takes the social path alone.
 */
#include "Services/Analytics/EventSender.h"

#include <fmt/format.h>

#include <variant>

#include "engine/core/Log.h"

namespace app {
namespace {
std::string ValueText(const engine::EventValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            // Text passes through unchanged; other types are formatted, so an integer 1 is logged
            // as "1".
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}
}  // namespace

void EventSender::SendEvent(const std::string& name, const Parameters& parameters) {
    SendEventFacebook(name, parameters);
}

void EventSender::SendEventFacebook(const std::string& name, const Parameters& parameters) {
    engine::Log::Info("Send social event:\n{}", name);
    for (const auto& p : parameters) {
        engine::Log::Info("Value: {}", ValueText(p.value));
        engine::Log::Info("Key: {}", p.name);
    }
    // The log is written first, so an event whose send throws still shows there.
    client_.LogAppEvent(name, std::nullopt, parameters);
}

// Accepts the call and drops the event.
void EventSender::SendEventTenjin(const std::string&, const Parameters&) {}

}  // namespace app
