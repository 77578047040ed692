/*
 * Draws once, in Awake, and sets the target active or inactive; without a target nothing happens.
 */
#include "MiniGames/RaspberryTreasure/RandomEnabler.h"

#include "Extensions/RandomExtensions.h"
#include "engine/scene/GameObject.h"

namespace app {

void RandomEnabler::Awake() {
    if (target && random_) target->SetActive(RandomExtensions::RandomBool(*random_));
}

}  // namespace app
