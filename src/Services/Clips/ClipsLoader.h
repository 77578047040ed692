#pragma once
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// Downloads and keeps the cartoon clips. Its initialise hook has its place in the start-up order; the
// downloads themselves come with the media services.
class ClipsLoader final : public engine::IInitializable {
public:
    using Interfaces = engine::Types<engine::IInitializable>;
    void Initialize() override {}
};

}  // namespace app
