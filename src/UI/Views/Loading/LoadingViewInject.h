#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The loading view's pieces (its own unit, the factory, the data, then its opener) and its template.
struct LoadingViewInject {
    static constexpr const char* TemplateKey = "Views/Loading";
    static void BindLoadingView(engine::DiContainer& container);
    // Until the clip loader answers for IClipsDownloads: a loader that never downloads.
    static void BindClipsDownloadsStandIn(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
