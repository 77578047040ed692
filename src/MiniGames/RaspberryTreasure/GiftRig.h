#pragma once
#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace app {

class RaspberryTreasureGift;

// The gift's three looks ("Look0".."Look2", one per stage), each its own picture with the gift animator and
// the events handler its collect clip calls. Looks start hidden; the gift shows the one of its stage.
class GiftRig {
public:
    static constexpr const char* AnimatorName = "gift";
    static constexpr int Stages = 3;

    static void Add(RaspberryTreasureGift& gift, const std::shared_ptr<const engine::AnimatorController>& controller);
};

}  // namespace app
