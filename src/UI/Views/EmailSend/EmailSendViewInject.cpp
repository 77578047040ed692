/*
 * Binds the mail view to its template key and registers the builder for it. The builder needs no
 * pointers filled in: the view component sits on the root, and the backdrop and the close button
 * are placed beneath it. Both ways of closing come from those widgets.
 */
#include "UI/Views/EmailSend/EmailSendViewInject.h"

#include <memory>

#include "UI/Buttons/CloseViewButton.h"
#include "UI/Views/EmailSend/EmailSendSuccessView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void EmailSendViewInject::BindEmailSendView(engine::DiContainer& container) {
    ViewBinder::Bind<EmailSendSuccessView>(container, std::make_shared<ViewDataOf<EmailSendSuccessView>>(TemplateKey));
}

void EmailSendViewInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "EmailSendSuccessView");
        root.AddComponent<EmailSendSuccessView>();
        W::AddBackdrop(root, true);
        engine::GameObject& panel =
            W::AddImage(root, "Panel", "Views/panel_small", {0, 0, 0}, {6.4f, 4.2f}).GetGameObject();
        W::AddImage(panel, "Icon", "Views/Icons/mail_sent", {0, 1.2f, 0}, {1.1f, 1.1f});
        W::AddTerm(panel, "Title", "Views/EmailSend/Title", 56, {0, 0.2f, 0}, {6.0f, 0.9f});
        W::AddTerm(panel, "Body", "Views/EmailSend/Body", 34, {0, -0.6f, 0}, {5.8f, 0.7f});
        // Taken as centres, the button covers y from -1.95 to -1.05, just below the body text
        // ending at -0.95 and above the panel's lower edge at -2.1.
        W::AddButton<CloseViewButton>(panel, "Close", "Views/Icons/check", {0, -1.5f, 0}, {0.9f, 0.9f});
        return root;
    });
}

}  // namespace app
