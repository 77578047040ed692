#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The cartoon-pause view's pieces and its template: a resume button that closes it and a button to the map.
struct CartoonPauseViewInject {
    static constexpr const char* TemplateKey = "Views/CartoonPause";
    static void BindCartoonPauseView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
