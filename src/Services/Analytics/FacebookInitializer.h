#pragma once
#include "engine/cloud/SocialClient.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Starts the social client when its object wakes and reports the app as activated. Its object survives
// scene changes, so it wakes once per run unless another copy is built in a later scene.
class FacebookInitializer final : public engine::Component {
public:
    using ConstructInject = engine::Deps<engine::SocialClient>;
    void Construct(engine::SocialClient& client) { client_ = &client; }

protected:
    void Awake() override;

private:
    void InitCallback();

    engine::SocialClient* client_ = nullptr;
};

}  // namespace app
