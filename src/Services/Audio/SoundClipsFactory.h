#pragma once
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// Makes the pooled sound sources; its initialise hook creates their root "AudioSources", which survives
// every scene change.
class SoundClipsFactory final : public engine::IInitializable {
public:
    static constexpr const char* RootName = "AudioSources";
    using Interfaces = engine::Types<engine::IInitializable>;

    void Initialize() override;
    engine::GameObject* Root() const { return root_.Get(); }

private:
    engine::Ref<engine::GameObject> root_;
};

}  // namespace app
