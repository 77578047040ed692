/*
 * Binds the no-connection view and its opener into the container, and registers a function that
 * builds the view's object tree in code. The same TemplateKey goes to the view data and to the
 * catalog, which ties the bound view to this template.
 */
#include "UI/Views/InternetConnection/InternetConnectionViewInject.h"

#include <memory>

#include "UI/Views/InternetConnection/InternetConnectionView.h"
#include "UI/Views/InternetConnection/InternetConnectionViewOpener.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void InternetConnectionViewInject::BindInternetConnectionView(engine::DiContainer& container) {
    ViewBinder::Bind<InternetConnectionView>(container,
                                             std::make_shared<ViewDataOf<InternetConnectionView>>(TemplateKey));
    container.BindInterfacesAndSelf<InternetConnectionViewOpener>();
}

void InternetConnectionViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "InternetConnectionView");
        auto& view = root.AddComponent<InternetConnectionView>();
        // The true flag makes a tap on the backdrop close the view, so the user can leave without
        // retrying.
        W::AddBackdrop(root, true);
        engine::GameObject& panel = W::AddImage(root, "Panel", "Views/panel", {0, 0, 0}, {9.6f, 6.4f}).GetGameObject();
        W::AddImage(panel, "Icon", "Views/Icons/no_connection", {0, 2.0f, 0}, {1.2f, 1.2f});
        W::AddTerm(panel, "Title", "Views/InternetConnection/Title", 56, {0, 0.9f, 0}, {8.6f, 0.9f});
        W::AddTerm(panel, "Body", "Views/InternetConnection/Body", 36, {0, -0.1f, 0}, {8.0f, 1.1f});
        // Centred at y -1.9 with height 1.2, the button spans -2.5 to -1.3, inside the panel's
        // lower edge at -3.2.
        auto& tryAgain = W::AddButton<UIButton>(panel, "TryAgain", "Views/button_green", {0, -1.9f, 0}, {3.2f, 1.2f});
        W::AddTerm(tryAgain.GetGameObject(), "Text", "Views/InternetConnection/TryAgain", 40, {0, 0, 0}, {3.0f, 0.9f},
                   engine::Color::White());
        // Start subscribes to the button only if this pointer is set, so it has to be assigned
        // before Start runs.
        view.tryAgainButton = &tryAgain;
        return root;
    });
}

}  // namespace app
