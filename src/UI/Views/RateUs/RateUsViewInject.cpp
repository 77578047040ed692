/*
 * Connects the rate-us view to the container and builds its object tree in code. The binding and
 * the template use the same TemplateKey, which is how the view's data refers to the tree
 * registered here. The template hangs stars, texts and two buttons on a panel and hands the
 * buttons to the view.
 */
#include "UI/Views/RateUs/RateUsViewInject.h"

#include <memory>
#include <string>

#include "UI/Views/RateUs/RateUsView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void RateUsViewInject::BindRateUsView(engine::DiContainer& container) {
    ViewBinder::Bind<RateUsView>(container, std::make_shared<ViewDataOf<RateUsView>>(TemplateKey));
}

void RateUsViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "RateUsView");
        auto& view = root.AddComponent<RateUsView>();
        W::AddBackdrop(root, true);
        engine::GameObject& panel = W::AddImage(root, "Panel", "Views/panel", {0, 0, 0}, {9.6f, 6.4f}).GetGameObject();
        // Subtracting 2 centres the five stars: x runs from -2.2 for i = 0 to 2.2 for i = 4. Steps
        // of 1.1 with a width of 0.9 leave gaps of 0.2.
        for (int i = 0; i < 5; ++i) {
            W::AddImage(panel, "Star" + std::to_string(i + 1), "Views/Icons/star",
                        {(static_cast<float>(i) - 2.0f) * 1.1f, 2.0f, 0}, {0.9f, 0.9f});
        }
        W::AddTerm(panel, "Title", "Views/RateUs/Title", 56, {0, 0.9f, 0}, {8.6f, 0.9f});
        W::AddTerm(panel, "Body", "Views/RateUs/Body", 36, {0, -0.1f, 0}, {8.0f, 1.1f});
        auto& yes = W::AddButton<UIButton>(panel, "Yes", "Views/button_green", {-2.0f, -1.9f, 0}, {3.2f, 1.2f});
        W::AddTerm(yes.GetGameObject(), "Text", "Views/RateUs/Yes", 40, {0, 0, 0}, {3.0f, 0.9f}, engine::Color::White());
        auto& no = W::AddButton<UIButton>(panel, "No", "Views/button_orange", {2.0f, -1.9f, 0}, {3.2f, 1.2f});
        W::AddTerm(no.GetGameObject(), "Text", "Views/RateUs/No", 40, {0, 0, 0}, {3.0f, 0.9f}, engine::Color::White());
        // RateUsView::Awake skips null buttons, so a button not assigned here would ignore taps
        // without any error.
        view.yesButton = &yes;
        view.noButton = &no;
        return root;
    });
}

}  // namespace app
