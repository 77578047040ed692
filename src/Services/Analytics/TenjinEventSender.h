#pragma once
#include <memory>
#include <string>

#include "engine/cloud/AttributionClient.h"
#include "engine/cloud/IEventSink.h"

namespace app {

// The install-attribution events of the onboarding. There is no client until the first
// InitializeTenjin(); events before it go nowhere.
class TenjinEventSender {
public:
    struct EventsId {
        static constexpr const char* OnboardingOpenedId = "onboarding_opened";
        static constexpr const char* OnboardingScreen1Id = "onboarding_screen_1";
        static constexpr const char* OnboardingScreen2Id = "onboarding_screen_2";
        static constexpr const char* OnboardingScreen3Id = "onboarding_screen_3";
        static constexpr const char* OnboardingScreen4Id = "onboarding_screen_4";
        static constexpr const char* OnboardingCompletedId = "onboarding_completed";
    };

    // `apiKey` is the app's attribution key, a setting; it is never logged.
    TenjinEventSender(engine::IEventSink& sink, std::string apiKey) : sink_(sink), apiKey_(std::move(apiKey)) {}

    // Obtains the client for the key (the same one on later calls) and connects it again.
    void InitializeTenjin();
    bool HasClient() const { return client_ != nullptr; }

    void OnboardingOpened() { Send(EventsId::OnboardingOpenedId); }
    void OnboardingScreen1Completed() { Send(EventsId::OnboardingScreen1Id); }
    void OnboardingScreen2Completed() { Send(EventsId::OnboardingScreen2Id); }
    void OnboardingScreen3Completed() { Send(EventsId::OnboardingScreen3Id); }
    void OnboardingScreen4Completed() { Send(EventsId::OnboardingScreen4Id); }
    void OnboardingCompleted() { Send(EventsId::OnboardingCompletedId); }

private:
    void Send(const char* name);

    engine::IEventSink& sink_;
    std::string apiKey_;
    std::unique_ptr<engine::AttributionClient> client_;
};

}  // namespace app
