/*
 * Holds one game of the list and starts it on a tap. The button does not close the view itself;
 * the view does that when the application state changes.
 */
#include "UI/Views/SelectActivity/SelectMiniGameButton.h"

#include <string>

#include "UI/Views/Language/LocalizedText.h"
#include "engine/render/Image.h"

namespace app {

void SelectMiniGameButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                                     IActivityStarter& starter) {
    UIButton::Construct(audioService, disabler);
    starter_ = &starter;
}

void SelectMiniGameButton::SetMiniGame(MiniGameNames miniGame) {
    miniGame_ = miniGame;
    if (localize) localize->SetTerm("MiniGames/" + std::string(ToString(miniGame)));
}

void SelectMiniGameButton::SetIcon(engine::Sprite sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

engine::Task<> SelectMiniGameButton::DoClickAction() {
    // Not awaited, so the click action ends at once instead of lasting as long as the game's run.
    if (starter_) starter_->PlayMiniGame(miniGame_).Forget();
    co_return;
}

}  // namespace app
