/*
 * Groups the scene objects of one tray slot so that HandleItem can re-skin, light or hide it in
 * one call. The setters are const because they change the objects pointed to and not the struct,
 * which lets them run through const references.
 */
#pragma once
#include "MiniGames/Bath/HandleItemZone.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace app::bath {

// One variant of the tool's tray: its picture, its highlight backdrop and its press area.
struct HandleItemVariant {
    // This and the background must be set before the setters run, as they are used without a null
    // check; the collider may stay null, and the slot then can't be picked by a press.
    engine::SpriteRenderer* renderItem = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::Collider2D* zoneCollider = nullptr;
    HandleItemZone handleItemZone = HandleItemZone::Zone1;

    engine::Collider2D* ZoneCollider() const { return zoneCollider; }
    HandleItemZone Zone() const { return handleItemZone; }
    void SetupVisual(const engine::Sprite& sprite) const { renderItem->SetSprite(sprite); }
    void SetupBackground(const engine::Sprite& sprite) const { background->SetSprite(sprite); }
    void ActivateBackground(bool activate) const { background->GetGameObject().SetActive(activate); }
    void SetShown(bool shown) const { renderItem->GetGameObject().SetActive(shown); }
};

}  // namespace app::bath
