#pragma once
#include <vector>

#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/SelectActivity/ActivitySelectingData.h"
#include "UI/Views/SelectActivity/SelectActivityViewData.h"
#include "UI/Views/ViewService.h"

namespace app {

class ScreenInteractiveObject;

// A tappable group of animated things on a map screen and what it offers. A tap (through the button base)
// starts the group's cartoon, or its single game in the game loop, or opens the select-activity view when it
// offers a cartoon and games or several games; a blocked or non-clickable group ignores it, and a group that
// offers nothing logs that and does nothing. Block is the group's own block, set by its screen's life cycle
// during scrolls; it is independent of the button base's.
class ScreenInteractiveObjectsGroup : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, ViewService,
                                         SelectActivityViewData, CartoonSelector, MiniGamePlayer>;

    std::vector<ScreenInteractiveObject*> interactiveObjects;
    ActivitySelectingData activityData;
    bool clickable = true;
    bool Block = false;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& simultaneousActionsDisabler,
                   ViewService& viewService, SelectActivityViewData& selectActivityViewData,
                   CartoonSelector& cartoonSelector, MiniGamePlayer& miniGamePlayer);

    // The longest active animation among the objects.
    float AnimationDuration() const;
    void PlayActiveAnimation();
    void Deactivate();

protected:
    engine::Task<> DoClickAction() override;

private:
    ViewService* viewService_ = nullptr;
    SelectActivityViewData* selectActivityViewData_ = nullptr;
    CartoonSelector* cartoonSelector_ = nullptr;
    MiniGamePlayer* miniGamePlayer_ = nullptr;
};

}  // namespace app
