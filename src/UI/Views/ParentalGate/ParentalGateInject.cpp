/*
 * Binds the parental gate's service and view, and registers the function that builds its object
 * tree. The template lays out a sum with a question mark for its result and a row of answer
 * buttons. It fills in no numbers: it passes the operand texts and buttons to the view through
 * pointers.
 */
#include "UI/Views/ParentalGate/ParentalGateInject.h"

#include <memory>
#include <string>

#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "UI/Views/ParentalGate/ParentalGateView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

void ParentalGateInject::BindParentalGate(engine::DiContainer& container) {
    container.BindSingle<ParentalGateService>();
    ViewBinder::Bind<ParentalGateView>(container, std::make_shared<ViewDataOf<ParentalGateView>>(TemplateKey));
}

void ParentalGateInject::RegisterTemplate(engine::TemplateCatalog& catalog) {
    catalog.Register(TemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        using W = ViewWidgets;
        engine::GameObject& root = W::Root(scene, parent, "ParentalGateView");
        auto& view = root.AddComponent<ParentalGateView>();
        W::AddBackdrop(root, true);
        engine::GameObject& panel = W::AddImage(root, "Panel", "Views/panel", {0, 0, 0}, {9.6f, 6.4f}).GetGameObject();
        W::AddTerm(panel, "Title", "Views/ParentalGate/Title", 56, {0, 2.4f, 0}, {8.6f, 0.9f});
        W::AddTerm(panel, "Question", "Views/ParentalGate/Question", 36, {0, 1.5f, 0}, {8.6f, 0.7f});
        // Created blank, with the pointer kept so that the operand can be written later. The five
        // parts of the sum stand 1.3 apart, from x -2.6 to 2.6.
        view.firstOperandField = &W::AddText(panel, "FirstOperand", "", 80, {-2.6f, 0.2f, 0}, {1.6f, 1.1f});
        W::AddImage(panel, "Plus", "Views/Icons/plus", {-1.3f, 0.2f, 0}, {0.8f, 0.8f});
        view.secondOperandField = &W::AddText(panel, "SecondOperand", "", 80, {0, 0.2f, 0}, {1.6f, 1.1f});
        W::AddImage(panel, "Equals", "Views/Icons/equals", {1.3f, 0.2f, 0}, {0.8f, 0.8f});
        // No pointer is kept, as the question mark stays the same for any sum.
        W::AddText(panel, "Unknown", "?", 80, {2.6f, 0.2f, 0}, {1.6f, 1.1f});
        for (int i = 0; i < AnswerCount; ++i) {
            // Centres the row for any AnswerCount: with 3, x is -2.2, 0 and 2.2. At width 1.6 the
            // gaps are 0.6 and the row ends at 3.0, inside the panel's half width of 4.8.
            float x = (static_cast<float>(i) - (AnswerCount - 1) / 2.0f) * 2.2f;
            auto& button = W::AddButton<ParentalGateAnswerButton>(panel, "Answer" + std::to_string(i + 1),
                                                                  "Views/answer_button", {x, -1.8f, 0}, {1.6f, 1.6f});
            // SetAnswer writes to this label only if the pointer is set, so without it the button
            // would stay blank.
            button.text = &W::AddText(button.GetGameObject(), "Text", "", 64, {0, 0, 0}, {1.4f, 1.0f});
            // The list runs from left to right, so index 0 is the object named "Answer1".
            view.answerButtons.push_back(&button);
        }
        return root;
    });
}

}  // namespace app
