/*
 * Loads a question's template and swaps the new object in for the one made before. The asset, its
 * key and the instance are set together in Create and cleared together in DestroyLastCreated, so a
 * loaded key is released either there or at once when no anchor is found.
 */
#include "Cartoons/Interactives/InteractiveFactory.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace app {

engine::Task<engine::Ref<Interactive>> InteractiveFactory::Create(InteractiveNames name) {
    auto found = dataContainer_.interactivesAssets.find(name);
    if (found == dataContainer_.interactivesAssets.end())
        throw std::invalid_argument("The question " + std::string(ToString(name)) + " has no template");
    std::string key = found->second;
    std::shared_ptr<engine::TemplateAsset> loaded = co_await engine::Assets::Load<engine::TemplateAsset>(key);
    // Read after the wait, because the scene may have gone while the template was loading and a
    // pointer taken earlier would dangle.
    engine::Transform* anchor = anchorContainer_.GetAnchor();
    if (!anchor) {
        engine::Assets::Release(key);
        throw std::runtime_error("No cartoon scene holds the anchor of question objects");
    }
    // The one object remembered is the newest.
    DestroyLastCreated();
    asset_ = std::move(loaded);
    assetKey_ = key;
    engine::GameObject& object = asset_->Instantiate(anchor, &container_);
    interactiveInstance_ = &object;
    object.SetActive(false);
    auto* interactive = object.GetComponent<Interactive>();
    if (!interactive) {
        // The fields are already set, so this removes the new object and releases its template
        // too.
        DestroyLastCreated();
        throw std::logic_error("The template " + key + " has no question object at its root");
    }
    interactive->Setup();
    co_return engine::Ref<Interactive>(interactive);
}

void InteractiveFactory::DestroyLastCreated() {
    // A held asset marks that something is remembered, which makes a second call do nothing.
    if (!asset_) return;
    if (auto* object = interactiveInstance_.Get()) object->Destroy();
    interactiveInstance_.Reset();
    asset_.reset();
    // At the app's end the asset registry may have let go of everything already.
    std::string key = std::exchange(assetKey_, {});
    if (engine::Assets::RefCount(key) > 0) engine::Assets::Release(key);
}

}  // namespace app
