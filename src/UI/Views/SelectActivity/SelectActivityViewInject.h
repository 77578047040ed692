#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The select-activity view's pieces (its unit, its own factory, its data with the offer) and its template:
// a cartoon and a games button, a return button, and a list of up to four game buttons.
struct SelectActivityViewInject {
    static constexpr const char* TemplateKey = "Views/SelectActivity";
    static constexpr int MiniGameButtonCount = 4;
    static void BindSelectActivityView(engine::DiContainer& container);
    // What starts the offered activities; the map's own services once they are bound.
    static void BindActivityStarter(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
