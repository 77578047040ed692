#pragma once
#include "Cartoons/Answers.h"
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// One answer of a question object. A counted tap, unless the buttons are briefly blocked (TempBlock), blocks
// the button for good, shows its overlay and raises OnSelected with its answer.
class AnswerButton : public UIButton {
public:
    Answers answer = Answers::Wolf;
    engine::Ref<engine::GameObject> blur;

    bool TempBlock() const { return isTempBlocked_; }
    void SetTempBlock(bool block) { isTempBlocked_ = block; }

    engine::Event<Answers> OnSelected;

protected:
    engine::Task<> DoClickAction() override;

private:
    bool isTempBlocked_ = false;
};

}  // namespace app
