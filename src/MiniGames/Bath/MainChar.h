#pragma once
#include "MiniGames/Bath/BathCharacterType.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"

namespace app::bath {

// One bathed character of the scene: its rig, the object that draws it (on or off) and its kind.
struct MainChar {
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::GameObject* meshRenderer = nullptr;
    BathCharacterType characterType = BathCharacterType::Pomsy;

    engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation; }
    engine::GameObject* MeshRenderer() const { return meshRenderer; }
    BathCharacterType CharacterType() const { return characterType; }
    void SetTimeScale(bool active) const {
        if (skeletonAnimation) skeletonAnimation->SetTimeScale(active ? 1.0f : 0.0f);
    }
};

}  // namespace app::bath
