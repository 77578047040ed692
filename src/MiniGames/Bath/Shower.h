#pragma once
#include <string>

#include "MiniGames/Bath/ToolRig.h"
#include "engine/core/Event.h"

namespace app::bath {

// The shower head: it follows the tool's x while started. ShoweringStarted comes when its appear animation
// has played (while still started), ShoweringReady when its start animation has, ShoweringStopped at
// every stop.
class Shower final : public ToolRig {
public:
    std::string appearName = "Appear";
    std::string startName = "Start";
    std::string loopName = "Loop";
    std::string endName = "End";
    std::string disappearName = "Disappear";

    void StartShower() { Begin(); }
    void StopShower() {
        ShoweringStopped.Raise();
        End();
    }

    engine::Event<> ShoweringStarted;
    engine::Event<> ShoweringReady;
    engine::Event<> ShoweringStopped;

protected:
    std::string AppearName() const override { return appearName; }
    std::string StartName() const override { return startName; }
    std::string LoopName() const override { return loopName; }
    std::string EndName() const override { return endName; }
    std::string DisappearName() const override { return disappearName; }
    engine::Vector3 Follow(engine::Vector3 self, engine::Vector3 tool) const override { return {tool.x, self.y, self.z}; }
    void OnAppeared() override {
        if (IsStarted()) ShoweringStarted.Raise();
    }
    void OnReady() override { ShoweringReady.Raise(); }
};

}  // namespace app::bath
