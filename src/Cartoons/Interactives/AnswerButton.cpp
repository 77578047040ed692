/*
 * Locks the button before raising its answer, so listeners run with it already blocked.
 */
#include "Cartoons/Interactives/AnswerButton.h"

namespace app {

engine::Task<> AnswerButton::DoClickAction() {
    if (isTempBlocked_) co_return;
    SetBlock(true);
    if (auto* overlay = blur.Get()) overlay->SetActive(true);
    OnSelected.Raise(answer);
}

}  // namespace app
