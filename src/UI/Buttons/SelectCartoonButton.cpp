/*
 * On a click, logs the mode and passes the cartoon to the selector.
 */
#include "UI/Buttons/SelectCartoonButton.h"

#include "engine/core/Log.h"

namespace app {

engine::Task<> SelectCartoonButton::DoClickAction() {
    engine::Log::Info("DoClickAction. playAfterSelect is {}", playAfterSelect ? "True" : "False");
    // With no selector injected, the tap is logged and nothing else happens.
    if (!cartoonSelector_) co_return;
    if (playAfterSelect) {
        cartoonSelector_->SelectAndPlay(cartoon);
    } else {
        cartoonSelector_->Select(cartoon);
    }
}

}  // namespace app
