/*
 * Binds the select-activity view with its own factory and data, binds the starter behind its
 * buttons, and registers the template. The template builds two sibling groups on one panel, the
 * type choice and the game list, and stores pointers to them in the view, which later switches
 * between them. Texts and icons of the list stay open until the factory fills the view with an
 * offer.
 */
#include "UI/Views/SelectActivity/SelectActivityViewInject.h"

#include <memory>
#include <string>

#include "UI/Views/Language/LocalizedText.h"
#include "UI/Views/SelectActivity/ActivityStarter.h"
#include "UI/Views/SelectActivity/SelectActivityView.h"
#include "UI/Views/SelectActivity/SelectActivityViewFactory.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void SelectActivityViewInject::BindSelectActivityView(engine::DiContainer& container) {
    // The factory reads the offer from this data object, so whoever sets the offer must reach the
    // same instance.
    ViewBinder::Bind<SelectActivityView, ViewUnit<SelectActivityView>, SelectActivityViewFactory, SelectActivityViewData>(
        container, std::make_shared<SelectActivityViewData>(TemplateKey));
}

void SelectActivityViewInject::BindActivityStarter(engine::DiContainer& container) {
    container.BindInterfacesAndSelf<ActivityStarter>();
}

void SelectActivityViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "SelectActivityView");
        auto& view = root.AddComponent<SelectActivityView>();
        W::AddBackdrop(root, true);
        engine::GameObject& panel = W::AddImage(root, "Panel", "Views/panel", {0, 0, 0}, {9.6f, 6.4f}).GetGameObject();
        view.retunButton = &W::AddButton<UIButton>(panel, "Return", "Views/Icons/back", {-4.1f, 2.6f, 0}, {0.9f, 0.9f});

        engine::GameObject& types = panel.CreateChild("ActivityTypes");
        view.selectActivityTypeGroup = &types;
        // Builds one large button of the type choice. At x = -2.2 and 2.2 with a width of 3.6, the
        // two span -4.0 to -0.4 and 0.4 to 4.0.
        auto choice = [&](const char* name, const char* art, const char* icon, const char* term, float x) -> UIButton& {
            auto& button = W::AddButton<UIButton>(types, name, art, {x, -0.2f, 0}, {3.6f, 3.6f});
            W::AddImage(button.GetGameObject(), "Icon", icon, {0, 0.4f, 0}, {1.6f, 1.6f});
            W::AddTerm(button.GetGameObject(), "Text", term, 40, {0, -1.1f, 0}, {3.4f, 0.8f}, engine::Color::White());
            return button;
        };
        view.playCartoonButton = &choice("Cartoon", "Views/answer_button", "Views/Icons/cartoon",
                                         "Views/SelectActivity/Cartoon", -2.2f);
        view.miniGamesButton = &choice("MiniGames", "Views/answer_button", "Views/Icons/games",
                                       "Views/SelectActivity/MiniGames", 2.2f);

        engine::GameObject& list = panel.CreateChild("MiniGameButtons");
        view.miniGameButtonsGroup = &list;
        for (int i = 0; i < MiniGameButtonCount; ++i) {
            // Centres the row: four buttons stand at -3.3, -1.1, 1.1 and 3.3. The division must
            // stay in floating point, since 3 / 2 as integers would shift the row by 1.1. A fifth
            // button would reach 5.4, past the panel's half width of 4.8.
            float x = (static_cast<float>(i) - (MiniGameButtonCount - 1) / 2.0f) * 2.2f;
            auto& button = W::AddButton<SelectMiniGameButton>(list, "MiniGame" + std::to_string(i + 1),
                                                              "Views/answer_button", {x, -0.2f, 0}, {2.0f, 2.0f});
            // SetIcon and SetMiniGame fill the icon and caption later and skip null pointers, so a
            // missing link here would leave them blank without an error.
            button.icon = &W::AddImage(button.GetGameObject(), "Icon", "", {0, 0.1f, 0}, {1.6f, 1.6f});
            auto& caption = W::AddText(button.GetGameObject(), "Caption", "", 28, {0, -1.4f, 0}, {2.1f, 0.7f});
            button.localize = &caption.GetGameObject().AddComponent<LocalizedText>();
            // Games fill the buttons in this order, from left to right.
            view.miniGameButtons.push_back(&button);
        }
        // The list starts hidden beside the visible type choice; ShowMiniGameSelecting swaps them.
        list.SetActive(false);
        return root;
    });
}

}  // namespace app
