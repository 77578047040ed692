/*
 * Keeps an answer's number, shows it, and raises it when the button is tapped.
 */
#include "UI/Views/ParentalGate/ParentalGateAnswerButton.h"

#include <string>

#include "engine/render/TextLabel.h"

namespace app {

void ParentalGateAnswerButton::SetAnswer(int value) {
    answer_ = value;
    // The number is kept even without a label.
    if (text) text->SetText(std::to_string(value));
}

engine::Task<> ParentalGateAnswerButton::DoClickAction() {
    OnClick.Raise(answer_);
    co_return;
}

}  // namespace app
