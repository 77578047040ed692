#pragma once
#include "Common/MiniGameNames.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/SelectActivity/IActivityStarter.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace app {

class LocalizedText;

// One game of the select-activity list: its icon and caption, and a tap starts the game from the map.
class SelectMiniGameButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, IActivityStarter>;
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, IActivityStarter& starter);

    engine::Image* icon = nullptr;
    LocalizedText* localize = nullptr;

    MiniGameNames MiniGame() const { return miniGame_; }
    // The caption shows the term "MiniGames/<game>".
    void SetMiniGame(MiniGameNames miniGame);
    void SetIcon(engine::Sprite sprite);

protected:
    engine::Task<> DoClickAction() override;

private:
    MiniGameNames miniGame_ = MiniGameNames::None;
    IActivityStarter* starter_ = nullptr;
};

}  // namespace app
