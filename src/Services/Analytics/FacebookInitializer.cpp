/*
 * Brings the social client up to its activated state, at once if it is already initialized,
 * otherwise from the callback given to Init.
 */
#include "Services/Analytics/FacebookInitializer.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace app {

void FacebookInitializer::Awake() {
    try {
        auto& object = GetGameObject();
        // Only an object without a parent is marked to outlive its scene.
        if (!object.GetTransform().Parent()) engine::SceneManager::Current().DontDestroyOnLoad(object);
        if (!client_) return;
        if (client_->IsInitialized()) {
            client_->ActivateApp();
        } else {
            client_->Init([this] { InitCallback(); });
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Exception: {}", e.what());
    }
}

// Being called back does not prove success, so the client's state decides.
void FacebookInitializer::InitCallback() {
    if (client_->IsInitialized()) {
        client_->ActivateApp();
    } else {
        engine::Log::Error("Failed to Initialize the Facebook SDK");
    }
}

}  // namespace app
