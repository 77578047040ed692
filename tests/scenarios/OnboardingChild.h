#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "GamePlayers.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"
#include "engine/video/VideoPlayerComponent.h"

namespace app::testing {

// A child on the first-run onboarding, from its first slide to the map. `skipVideos` presses the skip
// button once in each video (waiting out the button's 2 s block); otherwise the videos play to their end
// and the carrot game between the second and the third is played to its end. `onVideo` is called once in
// each video, 1.5 s after it started, with the video's number (1 to 3).
class OnboardingChild {
public:
    OnboardingChild(engine::TestHost& host, AppStateMachine& machine) : host_(host), machine_(machine), input_(host) {}

    static bool VideoPlays() {
        auto* player = engine::SceneManager::Current().FindObjectOfType<engine::VideoPlayerComponent>();
        return player && player->IsPlaying();
    }

    bool ToTheMap(bool skipVideos, const std::function<void(int)>& onVideo = {}, double limit = 90.0) {
        int video = 0;
        double since = -1.0, lastPress = -10.0;
        bool counted = false, played = false;
        auto now = [&] { return host_.GetTime().unscaledTime; };
        return host_.RunUntil(
            [&] {
                if (machine_.CurrentState() == ApplicationState::MainMenu && !machine_.IsChanging()) return true;
                auto& scenes = engine::SceneManager::Current();
                if (!played && scenes.IsLoaded("PickCarrotsMiniGame") &&
                    machine_.CurrentState() == ApplicationState::MiniGame && !machine_.IsChanging()) {
                    PickingPlayer player(host_);
                    auto gone = [&scenes] { return !scenes.IsLoaded("PickCarrotsMiniGame"); };
                    EXPECT_EQ(player.PickUntil(gone), 3);
                    played = true;
                    return false;
                }
                if (!VideoPlays()) {
                    counted = false;
                    since = -1.0;
                    return false;
                }
                if (!counted) {
                    counted = true;
                    ++video;
                    since = now();
                }
                if (since >= 0 && now() - since >= 1.5) {
                    since = -2.0;
                    if (onVideo) onVideo(video);
                }
                if (skipVideos && since == -2.0 && now() - lastPress > 2.1) {
                    since = -3.0;
                    lastPress = now();
                    input_.TapObject("SkipButton");
                }
                return false;
            },
            limit);
    }

private:
    engine::TestHost& host_;
    AppStateMachine& machine_;
    engine::InputScript input_;
};

}  // namespace app::testing
