/*
 * Applies animated sprites, colours and sorting to whatever renderer the target carries, looked up
 * afresh on every call. Only SetSorting adds a renderer; the other setters leave an object without
 * one as it is, so a bare rig part needs its sorting set before its first sprite.
 */
#include "engine/anim/SpriteRendererSink.h"

#include <stdexcept>

#include "engine/anim/SkeletonPartRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

const Sprite& SpriteRendererSink::SpriteOf(const std::string& key) {
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    Sprite sprite;
    if (!key.empty()) {
        try {
            sprite = Sprite::Load(key);
        } catch (const std::runtime_error& e) {
            Log::Error("Animation sprite: {}", e.what());
        }
    }
    // A failed load is stored too, as a blank sprite, so the key is not tried again. References
    // into an unordered_map survive rehashing, so the returned one stays good as further sprites
    // are added.
    return sprites_.emplace(key, std::move(sprite)).first->second;
}

void SpriteRendererSink::SetSprite(GameObject& target, const std::string& spriteKey) {
    auto* r = target.GetComponent<SpriteRenderer>();
    if (!r) {
        // The insert succeeds only for a name not seen before, so the warning comes once per name
        // and objects sharing a name share it.
        if (reported_.insert(target.Name()).second) {
            Log::Warning("Animation sets sprite '{}' on '{}', which has no sprite renderer", spriteKey, target.Name());
        }
        return;
    }
    r->SetSprite(SpriteOf(spriteKey));
}

void SpriteRendererSink::SetColor(GameObject& target, Color color) {
    if (auto* r = target.GetComponent<Renderer>()) r->SetColor(color);
}

void SpriteRendererSink::SetAlpha(GameObject& target, float alpha) {
    if (auto* r = target.GetComponent<Renderer>()) r->SetAlpha(alpha);
}

void SpriteRendererSink::SetSorting(GameObject& target, const std::string& layer, int order, int partOrder) {
    auto* r = target.GetComponent<SkeletonPartRenderer>();
    if (!r) r = &target.AddComponent<SkeletonPartRenderer>();
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    r->SetPartOrder(partOrder);
}

}  // namespace engine
