/*
 * Starts the bounce and forgets its task, so Awake does not wait for it.
 */
#include "Common/Layout/Bouncer.h"

#include "Extensions/TweenExtensions.h"

namespace app {

void Bouncer::Awake() { TweenExtensions::DoBouncing(GetTransform(), scaleMultiplayer, duration, true).Forget(); }

}  // namespace app
