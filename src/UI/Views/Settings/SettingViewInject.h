#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The settings view's pieces and its template: a panel with the language, support, onboarding and
// rate-us buttons and a close button, over a backdrop that closes it.
struct SettingViewInject {
    static constexpr const char* TemplateKey = "Views/Settings";
    static void BindSettingView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
