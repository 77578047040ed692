#pragma once
#include "MiniGames/Bath/IStartBathButton.h"
#include "UI/Buttons/UIButton.h"
#include "engine/render/Image.h"

namespace app::bath {

// The button that ends the greeting: it reacts to one tap only (it blocks itself for good and raises
// OnPressed), and fades out before it hides.
class StartBathButton final : public UIButton, public IStartBathButton {
public:
    engine::Image* buttonImage = nullptr;

    void Appear() override;
    void FadeOut() override;
    void DoFade(int endValue);
    engine::Event<>& OnPressed() override { return onPressed_; }

protected:
    engine::Task<> DoClickAction() override;

private:
    engine::Event<> onPressed_;
};

}  // namespace app::bath
