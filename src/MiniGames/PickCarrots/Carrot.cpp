/*
 * Adds the pull to the shared pick; the clicked state is read before the base press runs, so a
 * carrot already clicked keeps its look.
 */
#include "MiniGames/PickCarrots/Carrot.h"

#include "MiniGames/PickCarrots/CarrotBody.h"
#include "engine/scene/GameObject.h"

namespace app {

void Carrot::Press() {
    if (Block()) return;
    if (!IsClicked()) {
        if (hole) hole->SetActive(true);
        ChangeSprite(fullCarrotSprite);
    }
    PickedItem::Press();
}

void Carrot::EnablePhysics() {
    if (rigidbody) rigidbody->SetSimulated(true);
}

}  // namespace app
