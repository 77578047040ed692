#pragma once
#include "Common/CartoonNames.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Selects `cartoon`, and plays it when playAfterSelect is set (else only the selection changes).
class SelectCartoonButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, CartoonSelector>;
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, CartoonSelector& cartoonSelector) {
        UIButton::Construct(audioService, disabler);
        cartoonSelector_ = &cartoonSelector;
    }

    bool playAfterSelect = true;
    CartoonNames cartoon = CartoonNames::None;

protected:
    engine::Task<> DoClickAction() override;

private:
    CartoonSelector* cartoonSelector_ = nullptr;
};

}  // namespace app
