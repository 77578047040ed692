#pragma once
#include <string>

#include "engine/cloud/SocialClient.h"
#include "engine/di/Deps.h"

namespace app {

// The social network's app events. A failing client is logged and never reaches the caller, so event
// trouble cannot break the onboarding or a game.
class FacebookEventSender {
public:
    static constexpr const char* TutorialCompletionEvent = "fb_mobile_tutorial_completion";
    static constexpr const char* LevelAchievedEvent = "fb_mobile_level_achieved";

    using Inject = engine::Deps<engine::SocialClient>;
    explicit FacebookEventSender(engine::SocialClient& client) : client_(client) {}

    // "success" = 1, after the onboarding's third slide when online.
    void LogCompletedTutorial();
    // "level" = the finished game's name.
    void LogAchievedLevel(const std::string& gameName);

private:
    void Send(const std::string& name, std::vector<engine::EventParameter> parameters);

    engine::SocialClient& client_;
};

}  // namespace app
