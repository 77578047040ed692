#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The e-mail-sent view's pieces and its template: a thank-you panel with a close button over a backdrop
// that closes it too.
struct EmailSendViewInject {
    static constexpr const char* TemplateKey = "Views/EmailSend";
    static void BindEmailSendView(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
