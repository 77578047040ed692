#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"

namespace engine {
class TextLabel;
}

namespace app {

// One answer of the parental gate: shows its number and reports it on an accepted tap.
class ParentalGateAnswerButton : public UIButton {
public:
    engine::TextLabel* text = nullptr;

    int Answer() const { return answer_; }
    void SetAnswer(int value);

    engine::Event<int> OnClick;

protected:
    engine::Task<> DoClickAction() override;

private:
    int answer_ = 0;
};

}  // namespace app
