/*
 * Binds the give-five view with its own factory and data, and registers one builder per character.
 * DefaultData and RegisterTemplate both take their keys from TemplateKey, so the template the data
 * names is one the catalog knows. Each builder fills the view's blur and animator pointers, which
 * GiveFiveView drives after its start.
 */
#include "UI/Views/GiveFive/GiveFiveViewInject.h"

#include <cctype>

#include "UI/Views/GiveFive/GiveFiveView.h"
#include "UI/Views/GiveFive/GiveFiveViewData.h"
#include "UI/Views/GiveFive/GiveFiveViewFactory.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void GiveFiveViewInject::BindGiveFiveView(engine::DiContainer& container) {
    ViewBinder::Bind<GiveFiveView, ViewUnit<GiveFiveView>, GiveFiveViewFactory, GiveFiveViewData>(container,
                                                                                                DefaultData());
}

std::string GiveFiveViewInject::TemplateKey(GiveFiveCharacter character) {
    // Pomsy gives "Views/GiveFivePomsy"; renaming an enum name changes the key.
    return "Views/GiveFive" + std::string(ToString(character));
}

std::shared_ptr<GiveFiveViewData> GiveFiveViewInject::DefaultData() {
    auto data = std::make_shared<GiveFiveViewData>();
    for (GiveFiveCharacter character : AllValues<GiveFiveCharacter>())
        data->references[character] = TemplateKey(character);
    // The two characters take turns along the game list.
    for (MiniGameNames game : AllValues<MiniGameNames>()) {
        if (game == MiniGameNames::None) continue;
        // Odd values get Pomsy and even ones Fribo: 1 is Pomsy, 2 is Fribo. None is skipped, so
        // selecting it throws.
        data->gameCharacterSettings[game] =
            static_cast<int>(game) % 2 == 1 ? GiveFiveCharacter::Pomsy : GiveFiveCharacter::Fribo;
    }
    return data;
}

void GiveFiveViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    for (GiveFiveCharacter character : AllValues<GiveFiveCharacter>()) {
        std::string rigName(ToString(character));
        // Rig files use lower case, so Pomsy loads "givefive_pomsy.json". The inner cast matters
        // because tolower is undefined for negative char values.
        for (char& c : rigName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The name is captured by value because the builder outlives this loop pass.
        catalog.Register(TemplateKey(character), [rigName](engine::Scene& scene,
                                                           engine::Transform* parent) -> engine::GameObject& {
            using W = ViewWidgets;
            engine::GameObject& root = W::Root(scene, parent, "GiveFiveView");
            auto& view = root.AddComponent<GiveFiveView>();
            ViewBlur& blur = W::AddBackdrop(root, false);
            // The view awaits Show itself to time the sound and the character.
            blur.autoShow = false;
            view.blur = &blur;
            W::AddTerm(root, "Title", "Views/GiveFive/Title", 72, {0, 4.1f, 0}, {12.0f, 1.2f}, engine::Color::White());
            engine::GameObject& character = root.CreateChild("Character");
            character.GetTransform().SetLocalPosition({0, -0.6f, 0});
            // The rig is read when a view is built, not at registration.
            auto rig = engine::SkeletonData::LoadFile(engine::TextureCache::Current().ContentRoot() / "anims" /
                                                      ("givefive_" + rigName + ".json"));
            auto& animation = character.AddComponent<engine::SkeletonAnimation>(rig);
            animation.SetSortingLayer("Views");
            animation.SetSortingOrder(1);
            // ShowCharacter switches it on after the fade, just before "appear" starts.
            character.SetActive(false);
            view.animator = &animation;
            return root;
        });
    }
}

}  // namespace app
