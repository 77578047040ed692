/*
 * Binds the continue view to its template key and registers the builder that assembles it. The
 * builder also fills the view's viewBlur and button pointers, which ContinueView::Start uses to
 * animate them and to listen for the tap.
 */
#include "UI/Views/Continue/ContinueViewInject.h"

#include <memory>

#include "UI/Views/Continue/ContinueView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void ContinueViewInject::BindContinueView(engine::DiContainer& container) {
    ViewBinder::Bind<ContinueView>(container, std::make_shared<ViewDataOf<ContinueView>>(TemplateKey));
}

void ContinueViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "ContinueView");
        auto& view = root.AddComponent<ContinueView>();
        ViewBlur& blur = W::AddBackdrop(root, false);
        // ContinueView::Start calls Show itself, so autoShow would start a second fade.
        blur.autoShow = false;
        view.viewBlur = &blur;
        W::AddTerm(root, "Title", "Views/Continue/Title", 64, {0, 2.4f, 0}, {12.0f, 1.1f}, engine::Color::White());
        auto& button = W::AddButton<UIButton>(root, "Continue", "Views/answer_button", {0, -0.4f, 0}, {2.8f, 2.8f});
        W::AddImage(button.GetGameObject(), "Icon", "Views/Icons/play", {0, 0, 0}, {1.4f, 1.4f});
        // Start tweens the button to scale 1, so it must begin at 0 for the growth to be seen.
        button.GetTransform().SetLocalScale({0, 0, 0});
        view.button = &button;
        return root;
    });
}

}  // namespace app
