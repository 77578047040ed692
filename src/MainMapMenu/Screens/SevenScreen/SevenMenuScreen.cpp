/*
 * Drives the suggestion box from the screen's steps and passes false to the base class whatever
 * darkness is asked for.
 */
#include "MainMapMenu/Screens/SevenScreen/SevenMenuScreen.h"

#include "engine/scene/GameObject.h"

namespace app {

engine::Task<> SevenMenuScreen::Exit(bool) {
    if (sevenMenuUI) sevenMenuUI->Hide();
    co_await MenuScreen::Exit(false);
}

void SevenMenuScreen::Enable(bool) {
    MenuScreen::Enable(false);
    if (!sevenMenuUI) return;
    // Activation comes first: it runs the box's OnEnable, which forgets an earlier mail.
    sevenMenuUI->GetGameObject().SetActive(true);
    sevenMenuUI->Clear();
    sevenMenuUI->DoScaleWithDelay().Forget();
}

void SevenMenuScreen::Disable() {
    MenuScreen::Disable();
    if (sevenMenuUI) sevenMenuUI->GetGameObject().SetActive(false);
}

}  // namespace app
