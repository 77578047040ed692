/*
 * Links one gate view to its check and its question. Awake takes the waiting check, listens to the
 * buttons and shows a new sum; the first tap then writes the result and closes the view.
 */
#include "UI/Views/ParentalGate/ParentalGateView.h"

#include <stdexcept>
#include <string>

#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "engine/render/TextLabel.h"

namespace app {

void ParentalGateView::Construct(ParentalGateService& parentalGateService, IRandomGenerator& random) {
    parentalGateService_ = &parentalGateService;
    random_ = &random;
}

void ParentalGateView::Awake() {
    if (!parentalGateService_ || !random_) throw std::logic_error("The parental gate was created without its services");
    check_ = parentalGateService_->TakeCheck();
    for (ParentalGateAnswerButton* button : answerButtons)
        answerClicks_.push_back(button->OnClick.Subscribe([this](int answer) { CheckAnswer(answer); }));
    // One answer is drawn per button, so both lists share an index. Draw throws for fewer than two
    // buttons.
    question_ = ParentalGateQuestion::Draw(*random_, answerButtons.size());
    if (firstOperandField) firstOperandField->SetText(std::to_string(question_.firstOperand));
    if (secondOperandField) secondOperandField->SetText(std::to_string(question_.secondOperand));
    for (size_t i = 0; i < answerButtons.size(); ++i) answerButtons[i]->SetAnswer(question_.answers[i]);
}

void ParentalGateView::CheckAnswer(int answer) {
    // Close makes the view inactive, so a later tap cannot overwrite the result.
    if (!Active()) return;
    check_->passed = answer == question_.rightAnswer;
    answerClicks_.clear();
    Close();
}

}  // namespace app
