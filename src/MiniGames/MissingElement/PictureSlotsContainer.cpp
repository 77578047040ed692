/*
 * Switches pictures by activating the requested one's game object and deactivating the others. The
 * background is one shared renderer changed by a separate call, so showing a picture does not
 * change what is drawn behind it.
 */
#include "MiniGames/MissingElement/PictureSlotsContainer.h"

#include <stdexcept>

#include "MiniGames/MissingElement/PictureSlots.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace app {

PictureSlots& PictureSlotsContainer::GetPictureSlots(PictureType pictureType) {
    auto it = _pictureSlots.find(pictureType);
    // A type mapped to null is handled like a type that is not in the map.
    PictureSlots* shown = it != _pictureSlots.end() ? it->second : nullptr;
    for (auto& [type, picture] : _pictureSlots) {
        if (picture) picture->GetGameObject().SetActive(picture == shown);
    }
    if (shown) return *shown;
    auto forest = _pictureSlots.find(PictureType::Forest);
    if (forest == _pictureSlots.end() || !forest->second) throw std::out_of_range("The pictures have no Forest picture");
    return *forest->second;
}

void PictureSlotsContainer::SetBackground(PictureType pictureType) {
    auto it = _pictures.find(pictureType);
    // Without a renderer or a sprite for this type, the earlier background stays.
    if (_renderer && it != _pictures.end()) _renderer->SetSprite(it->second);
}

void PictureSlotsContainer::Clear() {
    for (auto& [type, picture] : _pictureSlots) {
        if (picture) picture->GetGameObject().SetActive(false);
    }
}

}  // namespace app
