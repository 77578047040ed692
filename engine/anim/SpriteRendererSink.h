#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/IAnimationVisualSink.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows animation on renderers: rig parts get a SkeletonPartRenderer (added on first sorting), animator
// targets use the Renderer they already have. Sprites are kept per key for the sink's lifetime, so a sprite
// swapped back and forth is loaded once. A key whose texture is missing is logged once and shows nothing.
class SpriteRendererSink : public IAnimationVisualSink {
public:
    void SetSprite(GameObject& target, const std::string& spriteKey) override;
    void SetColor(GameObject& target, Color color) override;
    void SetAlpha(GameObject& target, float alpha) override;
    // Throws std::invalid_argument for an unknown sorting layer.
    void SetSorting(GameObject& target, const std::string& layer, int order, int partOrder) override;

private:
    const Sprite& SpriteOf(const std::string& key);

    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
