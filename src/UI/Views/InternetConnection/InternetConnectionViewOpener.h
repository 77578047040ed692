#pragma once
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// Opens the no-connection view when a download needs the network. Its initialise hook has its place in the
// start-up order; it follows the clip loader's events once the views are wired in.
class InternetConnectionViewOpener final : public engine::IInitializable {
public:
    using Interfaces = engine::Types<engine::IInitializable>;
    void Initialize() override {}
};

}  // namespace app
