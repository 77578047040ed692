/*
 * Binds the language view and registers the function that builds its object tree. The template
 * makes one row per entry of a local language list and hands each box to the view, which later
 * subscribes to the boxes and marks them. The list, the box names and the text terms all come from
 * the same enum values.
 */
#include "UI/Views/Language/LanguageViewInject.h"

#include <memory>
#include <string>

#include "UI/Buttons/CloseViewButton.h"
#include "UI/Views/Language/LanguageView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void LanguageViewInject::BindLanguageView(engine::DiContainer& container) {
    ViewBinder::BindFactoryFirst<LanguageView>(container, std::make_shared<ViewDataOf<LanguageView>>(TemplateKey));
}

void LanguageViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "LanguageView");
        auto& view = root.AddComponent<LanguageView>();
        W::AddBackdrop(root, true);
        engine::GameObject& panel = W::AddImage(root, "Panel", "Views/panel", {0, 0, 0}, {9.6f, 6.4f}).GetGameObject();
        W::AddImage(panel, "Icon", "Views/Icons/language", {0, 2.3f, 0}, {0.9f, 0.9f});
        W::AddTerm(panel, "Title", "Views/Language/Title", 56, {0, 1.4f, 0}, {8.6f, 0.9f});
        constexpr Language languages[] = {Language::EN, Language::UK, Language::ES};
        for (size_t i = 0; i < std::size(languages); ++i) {
            // The enum value is used as an index, so Names has to stay in the order of the enum's
            // values. The name also forms the row's term, "Language/" plus the name.
            const std::string name(EnumNames<Language>::Names[static_cast<size_t>(languages[i])]);
            // Rows sit at y 0.4, -0.75 and -1.9; at height 1.0 that leaves gaps of 0.15. A fourth
            // row at -3.05 would run past the panel's lower edge at -3.2.
            float y = 0.4f - static_cast<float>(i) * 1.15f;
            auto& box = W::AddButton<LanguageCheckBox>(panel, "CheckBox" + name, "Views/button_blue", {0, y, 0},
                                                       {5.6f, 1.0f});
            box.language = languages[i];
            // Both icons take the same place, so the box looks right only after SetSelectState has
            // hidden one of them.
            box.activeIcon = &W::AddImage(box.GetGameObject(), "Active", "Views/LanguageCheckBox/active",
                                          {-2.2f, 0, 0}, {0.7f, 0.7f}).GetGameObject();
            box.inactiveIcon = &W::AddImage(box.GetGameObject(), "Inactive", "Views/LanguageCheckBox/inactive",
                                            {-2.2f, 0, 0}, {0.7f, 0.7f}).GetGameObject();
            W::AddTerm(box.GetGameObject(), "Text", "Language/" + name, 40, {0.4f, 0, 0}, {4.2f, 0.8f},
                       engine::Color::White());
            // Awake subscribes to the boxes it finds in this list, so a box added after it would
            // have no effect when tapped.
            view.languageCheckBoxes.push_back(&box);
        }
        W::AddButton<CloseViewButton>(panel, "Close", "Views/Icons/close", {4.1f, 2.6f, 0}, {0.9f, 0.9f});
        return root;
    });
}

}  // namespace app
