#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace app {

class AudioTaleBase;

// Pauses and resumes the tale's own background music (never the narration). Each time the tale opens it
// shows the music as on.
class AudioTaleMuteButton : public UIButton {
public:
    AudioTaleBase* audioTale = nullptr;
    engine::Image* spriteRenderer = nullptr;
    engine::Sprite toggleOn;
    engine::Sprite toggleOff;

    void ChangeSprite(bool isPaused);
    bool ShowsPaused() const { return showsPaused_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> DoClickAction() override;

private:
    engine::Subscription openAndPlay_;
    bool showsPaused_ = false;
};

}  // namespace app
