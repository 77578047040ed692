#pragma once
#include <string>

#include "MiniGames/Bath/HandleItemZone.h"
#include "MiniGames/Bath/ToolRig.h"
#include "engine/core/Event.h"

namespace app::bath {

// The hairdryer: while started it stands at (tool x, tool y − 2.5, 0). Each tray variant has its own set
// of animations, named "<subFolderName><n>/<name><n>" with n 1, 2, 3 for Zone1 to Zone3 (2 for None).
// DryingReady comes when its start animation has played, while still started.
class Hairdryer final : public ToolRig {
public:
    std::string subFolderName = "Hairdryer";
    std::string appearName = "Appear";
    std::string startName = "Start";
    std::string loopName = "Loop";
    std::string endName = "End";
    std::string disappearName = "Disappear";

    void StartDrying(HandleItemZone handleItemZone) {
        _handleItemZone = handleItemZone;
        Begin();
    }
    void StopDrying() { End(); }
    std::string FullName(const std::string& name) const;

    engine::Event<> DryingReady;

protected:
    std::string AppearName() const override { return FullName(appearName); }
    std::string StartName() const override { return FullName(startName); }
    std::string LoopName() const override { return FullName(loopName); }
    std::string EndName() const override { return FullName(endName); }
    std::string DisappearName() const override { return FullName(disappearName); }
    engine::Vector3 Follow(engine::Vector3, engine::Vector3 tool) const override { return {tool.x, tool.y - 2.5f, 0.0f}; }
    void OnReady() override {
        if (IsStarted()) DryingReady.Raise();
    }

private:
    HandleItemZone _handleItemZone = HandleItemZone::Zone2;
};

}  // namespace app::bath
