#pragma once
#include <memory>
#include <string>

#include "MiniGames/Bath/IBathTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// A working tool drawn by a rig that follows the dragged tool (the shower head, the hairdryer). Begin
// starts it: appear, start, then its loop; End stops it: its end animation, then disappear, or straight
// to disappear while it still appears; a Begin while it ends starts it again from appear. A cancelled
// start logs "Stopped shower", a cancelled end "End shower operation was canceled". Each animation wait
// completes at that animation's first completion and ends with the object. Initialize shows the rig.
class ToolRig : public engine::Component {
public:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string idleName = "Idle";

    void Initialize(IBathTool& item);
    bool IsStarted() const { return started_; }

    engine::Task<> PlayIdle();
    engine::Task<> PlayAppear() { return Play(AppearName(), false, {}); }
    engine::Task<> PlayStart() { return Play(StartName(), false, {}); }
    engine::Task<> PlayLoop() { return Play(LoopName(), true, {}); }
    engine::Task<> PlayEnd() { return PlayEnd({}); }
    engine::Task<> PlayDisappear() { return Play(DisappearName(), false, {}); }

protected:
    void Begin();
    void End();

    virtual std::string AppearName() const = 0;
    virtual std::string StartName() const = 0;
    virtual std::string LoopName() const = 0;
    virtual std::string EndName() const = 0;
    virtual std::string DisappearName() const = 0;
    // Where the rig stands for the tool at `tool`.
    virtual engine::Vector3 Follow(engine::Vector3 self, engine::Vector3 tool) const = 0;
    virtual void OnAppeared() {}
    virtual void OnReady() {}

    IBathTool* Item() const { return _item; }

    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> Play(std::string name, bool loop, engine::CancellationToken token);
    engine::Task<> PlayEnd(engine::CancellationToken token);
    static engine::Task<> StartSequence(ToolRig* self, engine::CancellationToken token);
    static engine::Task<> EndSequence(ToolRig* self, engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> startSource_;
    std::unique_ptr<engine::CancellationTokenSource> endSource_;
    bool _isAppearAnimationProcessed = false;
    bool started_ = false;
    IBathTool* _item = nullptr;
};

}  // namespace app::bath
