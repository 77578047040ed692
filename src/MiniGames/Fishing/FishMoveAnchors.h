#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace app::fishing {

// The swim area of a scene's fish and the hook: five marker objects, read as world positions at each call.
// `right` also gives a fish's start x and z, `down` its start y.
class FishMoveAnchors : public engine::Component {
public:
    engine::GameObject* right = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
    engine::GameObject* hookAnchor = nullptr;

    engine::Vector3 Right() const { return At(right); }
    engine::Vector3 Left() const { return At(left); }
    engine::Vector3 Up() const { return At(up); }
    engine::Vector3 Down() const { return At(down); }
    engine::Vector3 Hook() const { return At(hookAnchor); }

private:
    static engine::Vector3 At(const engine::GameObject* anchor);
};

}  // namespace app::fishing
