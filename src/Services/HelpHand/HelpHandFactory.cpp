/*
 * Builds a hand from the art outwards: texture, sprite, root object with a drawing child, then the
 * HelpHand component on the root. Moving or scaling the root carries the child with it.
 */
#include "Services/HelpHand/HelpHandFactory.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace app {

HelpHand& HelpHandFactory::Create() {
    auto texture = engine::TextureCache::Current().Acquire(ArtKey);
    // Sprite pivots count from the bottom-left, art pixels from the top-left.
    engine::Vector2 pivot{FingertipX / static_cast<float>(texture->Width()),
                          1.0f - FingertipY / static_cast<float>(texture->Height())};
    engine::Sprite sprite(std::move(texture), std::nullopt, 100.0f, pivot);

    auto& root = engine::SceneManager::Current().PersistentScene().CreateObject("HelpHand");
    auto& spriteObject = root.CreateChild("Sprite");
    auto& renderer = spriteObject.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    auto& hand = root.AddComponent<HelpHand>(std::vector<engine::Ref<engine::SpriteRenderer>>{&renderer});
    hand.SetLayer("HelpHand");
    hand.SetAlpha(0.0f);
    // The component's flag already starts false; this call is what hides the object.
    hand.SetActive(false);
    return hand;
}

}  // namespace app
