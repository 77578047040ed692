#pragma once
#include <utility>
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Common/CartoonNames.h"
#include "Common/MiniGameNames.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/SelectActivity/IActivityStarter.h"
#include "UI/Views/SelectActivity/SelectMiniGameButton.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace app {

// The choice of a map object group: its cartoon or its mini-games, and with several games a list of them.
// It closes itself when the app leaves the main menu, whatever the reason.
class SelectActivityView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::SelectActivity;
    using ConstructInject = engine::Deps<IActivityStarter, AppStateMachine>;
    void Construct(IActivityStarter& starter, AppStateMachine& appStateMachine);

    UIButton* playCartoonButton = nullptr;
    UIButton* miniGamesButton = nullptr;
    UIButton* retunButton = nullptr;
    engine::GameObject* miniGameButtonsGroup = nullptr;
    engine::GameObject* selectActivityTypeGroup = nullptr;
    std::vector<SelectMiniGameButton*> miniGameButtons;

    void SetCartoon(CartoonNames cartoon) { cartoon_ = cartoon; }
    void SetMiniGame(MiniGameNames miniGame) { miniGameForOpening_ = miniGame; }
    // One list button per game, in order; the other buttons are hidden. Throws std::out_of_range when there
    // are more games than buttons.
    void SetMiniGameIcons(const std::vector<std::pair<MiniGameNames, engine::Sprite>>& icons);
    // After the factory has filled the view.
    void Setup();

    bool OpensMiniGameWithoutSelecting() const { return openMiniGameWithoutSelecting_; }

    void PlayCartoon();
    void OpenMiniGame();
    void Return();

private:
    void ShowMiniGameSelecting();
    void HideMiniGameSelecting();
    void ApplyGroups();
    static engine::Task<> PlayMiniGameAndClose(engine::Ref<SelectActivityView> view, IActivityStarter* starter,
                                               MiniGameNames miniGame);

    IActivityStarter* starter_ = nullptr;
    AppStateMachine* appStateMachine_ = nullptr;
    CartoonNames cartoon_ = CartoonNames::None;
    MiniGameNames miniGameForOpening_ = MiniGameNames::None;
    bool openMiniGameWithoutSelecting_ = true;
    bool isTypeSelectingState_ = true;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
