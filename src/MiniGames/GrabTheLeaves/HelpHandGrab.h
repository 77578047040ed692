#pragma once
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"

namespace app::grab_the_leaves {

class Leaf;
class LeavesFactory;

// The leaves hint: the hand taps where the newest leaf was when the hint began; once that leaf is gone it
// waits for the next one.
class HelpHandGrab final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand, LeavesFactory>;

    void Construct(IHelpHand& helpHandService, LeavesFactory& leavesFactory) {
        helpHandService_ = &helpHandService;
        leavesFactory_ = &leavesFactory;
    }

    void SelectNewLeaf(Leaf& leaf) { leaf_ = &leaf; }
    Leaf* Target() const { return leaf_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    LeavesFactory* leavesFactory_ = nullptr;
    engine::Ref<Leaf> leaf_;
    engine::Subscription created_;
};

}  // namespace app::grab_the_leaves
