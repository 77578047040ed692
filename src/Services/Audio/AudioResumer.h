#pragma once
#include "Platform/IDevice.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Pauses the playing sounds when the app loses focus and resumes those when it comes back.
class AudioResumer final : public engine::Component {
public:
    using ConstructInject = engine::Deps<SoundClipsFactory, IDevice>;
    void Construct(SoundClipsFactory& factory, IDevice& device);

protected:
    void OnDestroy() override { focus_.Reset(); }

private:
    engine::Subscription focus_;
};

}  // namespace app
