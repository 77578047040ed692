#pragma once
#include <string>
#include <vector>

#include "MiniGames/ISoundPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"

namespace app {

// One icon of the gifts bar: a skeleton look per stage (index 0, 1, 2), one of them active. Its rig holds
// "Filling", "Filled", "Refresh" and, listed last, the idle loop; "Cell_fill" in the filling is heard and
// felt. Missing looks are logged and the icon stays still.
class ProgressBarIconRunner : public engine::Component {
public:
    static constexpr const char* Filled = "Filled";
    static constexpr const char* Filling = "Filling";
    static constexpr const char* Refresh = "Refresh";
    static constexpr const char* CellFillEvent = "Cell_fill";

    std::vector<engine::SkeletonAnimation*> skeletonLooks;

    void Init(ISoundPlayer& audioService, engine::IHaptics& haptics) {
        audioService_ = &audioService;
        haptics_ = &haptics;
    }
    // A stage above 2 keeps the current look.
    void Setup(int state);
    // Fades the active look out (true) or in (false) over 1 s.
    void Fade(bool enable);
    void PlayFilling() { PlaySequence(Filling, Filled, true); }
    void PlayRefresh() { PlaySequence(Refresh, "", false); }
    void PlaySequence(const std::string& firstAnimation, const std::string& secondAnimation,
                      bool secondAnimationLoop);
    int CurrentState() const { return currentState_; }
    engine::SkeletonAnimation* ActiveLook() const;

protected:
    void Start() override;

private:
    void OnEvent(const engine::AnimationEvent& e);

    ISoundPlayer* audioService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    int currentState_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
