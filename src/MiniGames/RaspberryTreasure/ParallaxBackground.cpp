/*
 * Passes each command on to the lines in turn, so that the landscape acts as one. Setup comes
 * first because it gives the lines their direction before it starts them.
 */
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"

#include "MiniGames/RaspberryTreasure/BackGroundLine.h"
#include "MiniGames/RaspberryTreasure/BackgroundElement.h"

namespace app {

void ParallaxBackground::Setup() {
    for (auto* line : lines) line->Setup(direction);
    Move();
}

void ParallaxBackground::Move() {
    for (auto* line : lines) line->Move();
}

void ParallaxBackground::Stop() {
    for (auto* line : lines) line->Stop();
}

void ParallaxBackground::PlayAnimations() {
    for (auto* line : lines) line->PlayAnimation();
}

void ParallaxBackground::ChangeDay(int stage) {
    night_ = stage == 1;
    // The sky takes true for day, the opposite of night_, and may be absent; the lines must not be
    // null.
    if (skyElement) skyElement->ChangeSprite(!night_);
    for (auto* line : lines) {
        if (night_) {
            line->DoNight();
        } else {
            line->DoDay();
        }
    }
}

void ParallaxBackground::BoostSpeed(bool active) {
    for (auto* line : lines) line->ActiveBoost(active);
}

}  // namespace app
