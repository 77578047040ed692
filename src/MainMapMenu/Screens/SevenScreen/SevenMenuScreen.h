#pragma once
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/Screens/SevenScreen/SevenMenuUI.h"

namespace app {

// The map's last screen, holding the suggestion box. It never darkens. Arriving on it empties the box and
// grows it in (0.6 s after the scroll starts); leaving it locks the send button for a moment and shrinks the
// box away at once; switched off, the box goes with it.
class SevenMenuScreen : public MenuScreen {
public:
    SevenMenuUI* sevenMenuUI = nullptr;

    engine::Task<> Exit(bool enableDark) override;
    void Enable(bool enableDark) override;
    void Disable() override;
};

}  // namespace app
