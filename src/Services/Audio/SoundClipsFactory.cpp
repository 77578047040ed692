#include "Services/Audio/SoundClipsFactory.h"

#include "engine/scene/SceneManager.h"

namespace app {

void SoundClipsFactory::Initialize() {
    root_ = &engine::SceneManager::Current().PersistentScene().CreateObject(RootName);
}

}  // namespace app
