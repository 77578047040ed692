#pragma once
#include "engine/tasks/Task.h"

namespace app {

// The cartoon scene's curtain as the cartoon and its parts use it: PlayIn closes it, PlayOut opens it, and
// IsShovingNow tells whether it is closed.
class ICartoonCurtain {
public:
    virtual ~ICartoonCurtain() = default;
    virtual engine::Task<> PlayIn() = 0;
    virtual engine::Task<> PlayOut() = 0;
    virtual bool IsShovingNow() const = 0;
};

}  // namespace app
