/*
 * Sets off the cheer on each bar update; Construct must run before Awake, which dereferences the
 * bar.
 */
#include "MiniGames/PickCarrots/Pomsy.h"

namespace app {

void Pomsy::Awake() {
    onUpdate_ = bucketProgressBar_->OnUpdate.Subscribe([this] {
        if (animator) animator->SetTrigger(HappyTrigger);
    });
}

}  // namespace app
