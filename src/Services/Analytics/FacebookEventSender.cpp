/*
 * Builds the fixed social events and passes them through Send, the one place where client errors
 * are caught.
 */
#include "Services/Analytics/FacebookEventSender.h"

#include <cstdint>
#include <exception>

#include "engine/core/Log.h"

namespace app {

void FacebookEventSender::LogCompletedTutorial() { Send(TutorialCompletionEvent, {{"success", int64_t{1}}}); }

void FacebookEventSender::LogAchievedLevel(const std::string& gameName) {
    Send(LevelAchievedEvent, {{"level", gameName}});
}

// Takes the parameters by value so that the temporary lists can be moved on to the client.
void FacebookEventSender::Send(const std::string& name, std::vector<engine::EventParameter> parameters) {
    try {
        client_.LogAppEvent(name, std::nullopt, std::move(parameters));
    } catch (const std::exception& e) {
        engine::Log::Error("Exception: {}", e.what());
    }
}

}  // namespace app
