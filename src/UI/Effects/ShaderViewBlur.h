#pragma once
#include <memory>
#include <string_view>

#include "UI/Effects/ViewBlur.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
}

namespace app {

// A backdrop that blurs what lies beneath it rather than fading in: Show() eases its image material's blur
// size up to BlurStrength over showDuration, and Hide() drops it to 0 at once. The show tween works on the
// material, which it keeps alive, so it runs to its end even when the backdrop goes first; its wait then
// still completes. Hide(duration) is the base's alpha fade. An image with no material is given one of its
// own when the backdrop wakes.
class ShaderViewBlur : public ViewBlur {
public:
    static constexpr std::string_view BlurSize = "_Size";
    float BlurStrength = 2.0f;

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    using ViewBlur::Hide;

protected:
    void Awake() override;

private:
    std::shared_ptr<engine::Material> ImageMaterial() const;

    engine::Tween show_;
};

}  // namespace app
