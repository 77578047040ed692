/*
 * Ties the settings view to its template through one key: the bound data carries TemplateKey, and
 * the builder is registered in the catalog under the same key. The builder makes the object tree
 * in code and fills SettingsView's public pointers as it goes. SettingsView::Start and Close work
 * from those pointers, so a control not handed over here stays unlocked while the view closes.
 */
#include "UI/Views/Settings/SettingViewInject.h"

#include <memory>

#include "UI/Buttons/CloseViewButton.h"
#include "UI/Buttons/OpenViewButton.h"
#include "UI/Views/Settings/SettingsView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/render/Image.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void SettingViewInject::BindSettingView(engine::DiContainer& container) {
    ViewBinder::Bind<SettingsView>(container, std::make_shared<ViewDataOf<SettingsView>>(TemplateKey));
}

void SettingViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "SettingsView");
        auto& view = root.AddComponent<SettingsView>();
        view.blur = &W::AddBackdrop(root, true);
        engine::GameObject& panel = W::AddImage(root, "Panel", "Views/panel", {0, 0, 0}, {9.6f, 6.4f}).GetGameObject();
        // Only the panel is scaled by the view; what is made as its child grows and shrinks with
        // it, while the backdrop on the root does not.
        view.panels.push_back(&panel.GetTransform());
        W::AddImage(panel, "Icon", "Views/Icons/settings", {0, 2.4f, 0}, {0.8f, 0.8f});
        W::AddTerm(panel, "Title", "Views/Settings/Title", 56, {0, 1.6f, 0}, {8.6f, 0.9f});
        // Rows are 3.9 wide and 1.1 high. Columns at -2.1 and 2.1 are 4.2 apart and lines at 0.4
        // and -1.0 are 1.4 apart, which leaves 0.3 between neighbours both ways.
        auto row = [&](const char* name, const char* art, const char* icon, const char* term, float x,
                       float y) -> engine::GameObject& {
            engine::GameObject& button = W::AddImage(panel, name, art, {x, y, 0}, {3.9f, 1.1f}).GetGameObject();
            W::AddImage(button, "Icon", icon, {-1.5f, 0, 0}, {0.7f, 0.7f});
            W::AddTerm(button, "Text", term, 34, {0.35f, 0, 0}, {3.0f, 0.8f}, engine::Color::White());
            return button;
        };
        auto& language = row("Language", "Views/button_blue", "Views/Icons/language", "Views/Settings/Language",
                             -2.1f, 0.4f).AddComponent<OpenViewButton>();
        language.view = ViewNames::Language;
        auto& rateUs = row("RateUs", "Views/button_orange", "Views/Icons/star", "Views/Settings/RateUs", 2.1f, 0.4f)
                           .AddComponent<OpenViewButton>();
        rateUs.view = ViewNames::RateUs;
        view.supportButton = &row("Support", "Views/button_green", "Views/Icons/mail", "Views/Settings/Support", -2.1f,
                                  -1.0f).AddComponent<SupportButton>();
        view.onboardingButton = &row("Onboarding", "Views/button_green", "Views/Icons/replay",
                                     "Views/Settings/Onboarding", 2.1f, -1.0f).AddComponent<ChangeStateButton>();
        auto& close = W::AddButton<CloseViewButton>(panel, "Close", "Views/Icons/close", {4.1f, 2.6f, 0}, {0.9f, 0.9f});
        // SupportButton and ChangeStateButton are no UIButtons, so they cannot join this list and
        // have their own pointers for Close to lock.
        view.uiButtons = {&language, &rateUs, &close};
        return root;
    });
}

}  // namespace app
