#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The rate-us view's pieces and its template: a question with a "rate now" and a "not now" button.
struct RateUsViewInject {
    static constexpr const char* TemplateKey = "Views/RateUs";
    static void BindRateUsView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
