#include "UI/Effects/ShaderViewBlur.h"

#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTween.h"

namespace app {

void ShaderViewBlur::Awake() {
    if (!image) image = GetComponent<engine::Graphic>();
    if (image && !image->GetMaterial()) image->SetMaterial(std::make_shared<engine::Material>());
    ViewBlur::Awake();
}

std::shared_ptr<engine::Material> ShaderViewBlur::ImageMaterial() const {
    return image ? image->GetMaterial() : nullptr;
}

engine::Task<> ShaderViewBlur::Show() {
    std::shared_ptr<engine::Material> material = ImageMaterial();
    if (!material) co_return;
    engine::Tween tween = engine::MaterialFloatTo(material, std::string(BlurSize), BlurStrength, showDuration);
    show_ = tween;
    // Nothing of the backdrop is touched after the wait, which may end after the backdrop is gone.
    co_await tween.Await();
}

// A show still running would raise the blur again, so it stops where it stands.
engine::Task<> ShaderViewBlur::Hide() {
    show_.Kill();
    if (std::shared_ptr<engine::Material> material = ImageMaterial()) material->SetFloat(BlurSize, 0.0f);
    co_return;
}

}  // namespace app
