#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The language view's pieces (its factory before its unit) and its template: a check box per language and
// a close button.
struct LanguageViewInject {
    static constexpr const char* TemplateKey = "Views/Language";
    static void BindLanguageView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
