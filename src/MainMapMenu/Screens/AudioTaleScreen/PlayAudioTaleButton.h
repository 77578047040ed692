#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace app {

// The tale player's play/pause toggle. It only shows the state; the tale wires its click.
class PlayAudioTaleButton : public UIButton {
public:
    engine::Image* renderer = nullptr;
    engine::Sprite pause;
    engine::Sprite play;

    // The pause icon is shown while the tale plays.
    void SetPauseIcon();
    void SetPlayIcon();
    bool ShowsPauseIcon() const { return showsPause_; }

private:
    bool showsPause_ = false;
};

}  // namespace app
