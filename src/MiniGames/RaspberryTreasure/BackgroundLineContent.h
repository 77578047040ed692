#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class BackgroundElement;
class BackgroundSkeleton;

// One block of a background line: its pictures and animated pieces. The pieces hold still from the block's
// start until the game lets them play.
class BackgroundLineContent : public engine::Component {
public:
    std::vector<BackgroundElement*> backgroundElements;
    std::vector<BackgroundSkeleton*> backgroundSkeletons;

    void DoDay();
    void DoNight();
    void PlayAnimation();
    void PauseAnimation();

protected:
    void Start() override { PauseAnimation(); }
};

}  // namespace app
