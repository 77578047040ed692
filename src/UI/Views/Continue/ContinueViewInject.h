#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The continue view's pieces and its template: a round "go on" button over a backdrop that leaves it open.
struct ContinueViewInject {
    static constexpr const char* TemplateKey = "Views/Continue";
    static void BindContinueView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
