/*
 * Binds the loading view with its own unit and opener, offers an idle download source, and
 * registers the function that builds the view's object tree. The template hands the view its bar
 * and text, which progress reports then update.
 */
#include "UI/Views/Loading/LoadingViewInject.h"

#include <memory>

#include "UI/Views/Loading/LoadingView.h"
#include "UI/Views/Loading/LoadingViewOpener.h"
#include "UI/Views/Loading/LoadingViewUnit.h"
#include "UI/Views/Loading/NoClipsDownloads.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void LoadingViewInject::BindLoadingView(engine::DiContainer& container) {
    // Names LoadingViewUnit explicitly, because this view's showing follows the download's state
    // and not the view's closing.
    ViewBinder::Bind<LoadingView, LoadingViewUnit>(container, std::make_shared<ViewDataOf<LoadingView>>(TemplateKey));
    container.BindInterfacesAndSelf<LoadingViewOpener>();
}

void LoadingViewInject::BindClipsDownloadsStandIn(engine::DiContainer& container) {
    // This source is never loading and raises no events itself, so with it neither opener is
    // prompted to ask for its view.
    container.BindInterfacesAndSelf<NoClipsDownloads>();
}

void LoadingViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "LoadingView");
        auto& view = root.AddComponent<LoadingView>();
        // With false the backdrop does not close the view on a tap; the unit decides when the
        // showing ends.
        W::AddBackdrop(root, false);
        engine::GameObject& panel =
            W::AddImage(root, "Panel", "Views/panel_small", {0, 0, 0}, {6.4f, 4.2f}).GetGameObject();
        W::AddTerm(panel, "Title", "Views/Loading/Title", 56, {0, 1.2f, 0}, {6.0f, 0.9f});
        W::AddImage(panel, "BarBack", "Views/loading_bar_back", {0, 0, 0}, {6.0f, 0.45f});
        // Smaller than the back image by 0.15 in both directions, which leaves a rim of 0.075 on
        // each side.
        engine::Image& fill = W::AddImage(panel, "BarFill", "Views/loading_bar_fill", {0, 0, 0}, {5.85f, 0.3f});
        fill.SetFillMethod(engine::Image::Fill::Horizontal);
        // Starts empty, as no report may have arrived when the view appears.
        fill.SetFillAmount(0.0f);
        view.progressBar = &fill;
        // Uses the view's own formatter, so the first text, "0/100%", matches the later ones.
        view.progressText = &W::AddText(panel, "Progress", LoadingView::ProgressText(0.0f), 48, {0, -1.0f, 0},
                                        {6.0f, 0.8f});
        return root;
    });
}

}  // namespace app
