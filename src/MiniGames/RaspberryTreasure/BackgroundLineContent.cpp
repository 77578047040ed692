/*
 * Passes each call on to the pieces of the block: pictures take part only in the day and night
 * change, skeletons also in playing and pausing. The lists are walked without null checks, so each
 * entry must point to a piece.
 */
#include "MiniGames/RaspberryTreasure/BackgroundLineContent.h"

#include "MiniGames/RaspberryTreasure/BackgroundElement.h"
#include "MiniGames/RaspberryTreasure/BackgroundSkeleton.h"

namespace app {

void BackgroundLineContent::DoDay() {
    for (auto* e : backgroundElements) e->ChangeSprite(true);
    for (auto* s : backgroundSkeletons) s->DoDay();
}

void BackgroundLineContent::DoNight() {
    for (auto* e : backgroundElements) e->ChangeSprite(false);
    for (auto* s : backgroundSkeletons) s->DoNight();
}

void BackgroundLineContent::PlayAnimation() {
    for (auto* s : backgroundSkeletons) s->PlayAnim();
}

void BackgroundLineContent::PauseAnimation() {
    for (auto* s : backgroundSkeletons) s->PauseAnim();
}

}  // namespace app
