/*
 * Runs the choice between a cartoon and mini-games. The view is filled first through SetCartoon
 * and either SetMiniGame or SetMiniGameIcons, and Setup then connects the buttons and picks the
 * opening page. Playing goes through the starter, while a change of application state closes the
 * view.
 */
#include "UI/Views/SelectActivity/SelectActivityView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace app {

void SelectActivityView::Construct(IActivityStarter& starter, AppStateMachine& appStateMachine) {
    starter_ = &starter;
    appStateMachine_ = &appStateMachine;
}

void SelectActivityView::SetMiniGameIcons(const std::vector<std::pair<MiniGameNames, engine::Sprite>>& icons) {
    // The flag starts true, for an offer with a single game. Once a list is given, even an empty
    // one, the games button opens the list instead of starting miniGameForOpening_.
    openMiniGameWithoutSelecting_ = false;
    if (icons.size() > miniGameButtons.size())
        throw std::out_of_range("The select-activity view has " + std::to_string(miniGameButtons.size()) +
                                " game buttons for " + std::to_string(icons.size()) + " games");
    // With 3 games and 4 buttons, the first three are active and the fourth is hidden.
    for (size_t i = 0; i < miniGameButtons.size(); ++i) miniGameButtons[i]->GetGameObject().SetActive(i < icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        miniGameButtons[i]->SetMiniGame(icons[i].first);
        miniGameButtons[i]->SetIcon(icons[i].second);
    }
}

void SelectActivityView::Setup() {
    if (playCartoonButton) subscriptions_.push_back(playCartoonButton->OnClicked.Subscribe([this] { PlayCartoon(); }));
    if (miniGamesButton) subscriptions_.push_back(miniGamesButton->OnClicked.Subscribe([this] { OpenMiniGame(); }));
    if (retunButton) subscriptions_.push_back(retunButton->OnClicked.Subscribe([this] { Return(); }));
    if (appStateMachine_) {
        subscriptions_.push_back(appStateMachine_->OnStateChanged.Subscribe([this](const ChangedStateData& data) {
            if (data.ActualState != ApplicationState::MainMenu) Close();
        }));
    }
    // Without a cartoon there is no type to choose, so the list shows at once. This reads
    // cartoon_, so SetCartoon must come before Setup.
    if (cartoon_ == CartoonNames::None) ShowMiniGameSelecting();
}

void SelectActivityView::PlayCartoon() {
    if (starter_) starter_->PlayCartoon(cartoon_);
}

void SelectActivityView::OpenMiniGame() {
    if (!openMiniGameWithoutSelecting_) {
        ShowMiniGameSelecting();
        return;
    }
    // The coroutine is static and gets a Ref and the starter as arguments, so it never touches a
    // destroyed view through this.
    if (starter_) PlayMiniGameAndClose(engine::Ref<SelectActivityView>(this), starter_, miniGameForOpening_).Forget();
}

// The game's run (its loop included) outlasts the view, which the state change has closed long before:
// the view is closed here only if it still exists.
engine::Task<> SelectActivityView::PlayMiniGameAndClose(engine::Ref<SelectActivityView> view, IActivityStarter* starter,
                                                        MiniGameNames miniGame) {
    bool started = co_await starter->PlayMiniGame(miniGame);
    SelectActivityView* v = view.Get();
    // A game that did not start leaves the view open. The Active test prevents a second Close,
    // which would reset CurrentView to None even if another view had opened meanwhile.
    if (started && v && !v->GetGameObject().IsDestroying() && v->Active()) v->Close();
}

void SelectActivityView::Return() {
    if (isTypeSelectingState_) {
        Close();
    } else {
        HideMiniGameSelecting();
    }
}

void SelectActivityView::ShowMiniGameSelecting() {
    isTypeSelectingState_ = true;
    if (miniGameButtonsGroup) miniGameButtonsGroup->SetActive(true);
    ApplyGroups();
}

void SelectActivityView::HideMiniGameSelecting() {
    isTypeSelectingState_ = false;
    if (miniGameButtonsGroup) miniGameButtonsGroup->SetActive(false);
    ApplyGroups();
}

void SelectActivityView::ApplyGroups() {
    if (selectActivityTypeGroup) selectActivityTypeGroup->SetActive(!isTypeSelectingState_);
}

}  // namespace app
