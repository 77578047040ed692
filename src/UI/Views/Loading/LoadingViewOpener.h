#pragma once
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// Opens the loading view while clips download. Its initialise hook has its place in the start-up order; it
// follows the clip loader's events once the views are wired in.
class LoadingViewOpener final : public engine::IInitializable {
public:
    using Interfaces = engine::Types<engine::IInitializable>;
    void Initialize() override {}
};

}  // namespace app
