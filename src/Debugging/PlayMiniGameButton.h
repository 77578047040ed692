#pragma once
#include "Common/MiniGameNames.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Starts `game` as the map does: first in a loop of random games, which goes on until the loop is left.
class PlayMiniGameButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, MiniGamePlayer>;

    MiniGameNames game = MiniGameNames::None;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, MiniGamePlayer& player) {
        UIButton::Construct(audioService, disabler);
        player_ = &player;
    }

protected:
    engine::Task<> DoClickAction() override;

private:
    MiniGamePlayer* player_ = nullptr;
};

}  // namespace app
