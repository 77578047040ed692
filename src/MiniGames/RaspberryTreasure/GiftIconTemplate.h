#pragma once
#include <memory>

#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"

namespace engine {
class SkeletonData;
}

namespace app {

// The gifts bar's icon templates: an icon with a look per stage from the "gift_icon" rig, in one of its
// two designs (skins "design<N>_stage<S>"). Shared by the games that use the bar.
class GiftIconTemplate {
public:
    // The rig, or none with a warning when it cannot be read (the icons then stay blank).
    static std::shared_ptr<const engine::SkeletonData> LoadRig();
    static GiftsProgressBar::IconTemplate Make(std::shared_ptr<const engine::SkeletonData> rig, int design);
};

}  // namespace app
