#pragma once
#include "Common/MiniGameNames.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Starts `miniGame` through the mini-game player (with the loop after it); the result is dropped.
class OpenMiniGameButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, MiniGamePlayer>;
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, MiniGamePlayer& miniGamePlayer) {
        UIButton::Construct(audioService, disabler);
        miniGamePlayer_ = &miniGamePlayer;
    }

    MiniGameNames miniGame = MiniGameNames::None;

protected:
    engine::Task<> DoClickAction() override;

private:
    MiniGamePlayer* miniGamePlayer_ = nullptr;
};

}  // namespace app
