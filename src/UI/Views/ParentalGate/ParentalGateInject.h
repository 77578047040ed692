#pragma once

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

// The parental gate's pieces: its service, unit, factory and data in the project container, and its
// template (a sum, three answers, a backdrop that closes it unanswered).
struct ParentalGateInject {
    static constexpr const char* TemplateKey = "Views/ParentalGate";
    static constexpr int AnswerCount = 3;
    static void BindParentalGate(engine::DiContainer& container);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
