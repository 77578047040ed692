#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The no-connection view's pieces (unit, factory, data, then its opener) and its template.
struct InternetConnectionViewInject {
    static constexpr const char* TemplateKey = "Views/InternetConnection";
    static void BindInternetConnectionView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
