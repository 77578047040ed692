#pragma once
#include "engine/tasks/Task.h"

namespace app::bath {

// The stage curtain between phases: PlayIn closes it (with its sound), PlayOut opens it; each completes
// when its animation has played.
class IBathCurtain {
public:
    virtual ~IBathCurtain() = default;
    virtual engine::Task<> PlayIn() = 0;
    virtual engine::Task<> PlayOut() = 0;
};

}  // namespace app::bath
