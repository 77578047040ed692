#pragma once
#include "MiniGames/PickingBase/BucketProgressBar.h"

namespace app {

// The carrot bucket: every arrival (a reset too) is announced, and a carrot that arrives drops in and
// stays there, visible.
class CarrotsProgressBar : public BucketProgressBar {
public:
    engine::Task<> UpdateProgress(int itemsCount, PickedItem* item) override;
};

}  // namespace app
