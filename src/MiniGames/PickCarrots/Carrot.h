#pragma once
#include "MiniGames/PickingBase/PickedItem.h"

namespace app {

class CarrotBody;

// A carrot in the ground. An unblocked press pulls it: its hole shows and the whole carrot is drawn, then
// it is picked like any item (a carrot already pulled stays as it is).
class Carrot : public PickedItem {
public:
    engine::GameObject* hole = nullptr;
    engine::Sprite fullCarrotSprite;
    CarrotBody* rigidbody = nullptr;

    void Press() override;
    // From now on it falls (into the bucket) and stays where it lands.
    void EnablePhysics();
};

}  // namespace app
