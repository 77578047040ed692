/*
 * Binds the pause view to its template key and registers the builder for that key. The builder
 * puts the view component on the root, adds the blurred backdrop, then a panel holding an icon, a
 * title and two buttons. Binding and registration share TemplateKey, so both must keep using that
 * constant.
 */
#include "UI/Views/CartoonPause/CartoonPauseViewInject.h"

#include <memory>

#include "Debugging/ChangeAppStateButton.h"
#include "UI/Buttons/CloseViewButton.h"
#include "UI/Effects/ShaderViewBlur.h"
#include "UI/Views/CartoonPause/CartoonPauseView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/render/Material.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {
namespace {

// The paused cartoon stays in sight, blurred under the dim, so the child still sees where the story stopped.
void AddBlurredBackdrop(engine::GameObject& root) {
    auto& blur = ViewWidgets::AddButton<ShaderViewBlur>(root, "Backdrop", "Views/backdrop", {0, 0, 0}, {19.2f, 10.8f});
    // The blur tween writes into the image's material, so a fresh one keeps the blur to this
    // backdrop.
    blur.GetGameObject().GetComponent<engine::Image>()->SetMaterial(std::make_shared<engine::Material>());
    // No view is assigned, so a tap closes the nearest PopUpView above, which is the one on the
    // root.
    blur.closeView = true;
    blur.bounce = false;
    // Awake reads this flag to start the blur; CartoonPauseView makes no Show call of its own.
    blur.autoShow = true;
}

}  // namespace

void CartoonPauseViewInject::BindCartoonPauseView(engine::DiContainer& container) {
    ViewBinder::Bind<CartoonPauseView>(container, std::make_shared<ViewDataOf<CartoonPauseView>>(TemplateKey));
}

void CartoonPauseViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "CartoonPauseView");
        root.AddComponent<CartoonPauseView>();
        AddBlurredBackdrop(root);
        engine::GameObject& panel =
            W::AddImage(root, "Panel", "Views/panel_small", {0, 0, 0}, {6.4f, 4.2f}).GetGameObject();
        W::AddImage(panel, "Icon", "Views/Icons/pause", {0, 1.3f, 0}, {0.9f, 0.9f});
        W::AddTerm(panel, "Title", "Views/CartoonPause/Title", 56, {0, 0.45f, 0}, {6.0f, 0.9f});
        // Taken as centres, x = -1.5 and 1.5 with width 2.6 cover -2.8 to -0.2 and 0.2 to 2.8,
        // leaving a 0.4 gap inside the 6.4 wide panel.
        auto& resume = W::AddButton<CloseViewButton>(panel, "Resume", "Views/button_green", {-1.5f, -1.0f, 0},
                                                     {2.6f, 1.1f});
        W::AddTerm(resume.GetGameObject(), "Text", "Views/CartoonPause/Resume", 40, {0, 0, 0}, {2.4f, 0.9f},
                   engine::Color::White());
        auto& home = W::AddButton<ChangeAppStateButton>(panel, "Home", "Views/button_orange", {1.5f, -1.0f, 0},
                                                        {2.6f, 1.1f});
        home.state = ApplicationState::MainMenu;
        W::AddTerm(home.GetGameObject(), "Text", "Views/CartoonPause/Home", 40, {0, 0, 0}, {2.4f, 0.9f},
                   engine::Color::White());
        return root;
    });
}

}  // namespace app
