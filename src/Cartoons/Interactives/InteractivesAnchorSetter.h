#pragma once
#include "Cartoons/Interactives/InteractiveAnchorContainer.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// The cartoon scene's parent of question objects: its own transform becomes the anchor when it is created.
class InteractivesAnchorSetter : public engine::Component {
public:
    using ConstructInject = engine::Deps<InteractiveAnchorContainer>;
    void Construct(InteractiveAnchorContainer& anchorContainer) { anchorContainer_ = &anchorContainer; }

protected:
    void Awake() override {
        if (anchorContainer_) anchorContainer_->SetAnchor(GetTransform());
    }

private:
    InteractiveAnchorContainer* anchorContainer_ = nullptr;
};

}  // namespace app
