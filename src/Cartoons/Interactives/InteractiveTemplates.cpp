/*
 * Registers one builder per row of Layout, and each builder assembles its question object when the
 * catalog calls it. Build makes the root with its canvas and Interactive, then the panel, then a
 * button for each answer of the row. Layout therefore decides both which questions have a template
 * and which buttons they show. A picture that fails to load is logged and its object stays, so the
 * rest is still built.
 */
#include "Cartoons/Interactives/InteractiveTemplates.h"

#include <exception>
#include <map>
#include <vector>

#include "Cartoons/Interactives/AnswerButton.h"
#include "Cartoons/Interactives/Interactive.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

using A = Answers;
using Q = InteractiveNames;

// The answers in the order they stand on the panel, left to right.
const std::map<Q, std::vector<A>>& Layout() {
    static const std::map<Q, std::vector<A>> layout{
        {Q::WhoEatsRaspberries, {A::Wolf, A::Frog, A::Squirrel}},
        {Q::WhereDoesTheBeeLive, {A::Hollow, A::Nole, A::River}},
        {Q::AnimalThatCanJump, {A::Hedgehog, A::Beaver, A::Frog}},
        {Q::SelectWhatBunniesEat, {A::Carrot, A::Nuts, A::Caterpillar}},
        {Q::SelectTheBestLocationForTheBunny, {A::Nole, A::Lair, A::Hollow}},
    };
    return layout;
}

// The size is set before the sprite is loaded, so an image whose picture is missing still has its
// place and extent.
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& key,
                        engine::Vector3 at, engine::Vector2 size) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition(at);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSize(size);
    try {
        image.SetSprite(engine::Sprite::Load(key));
    } catch (const std::exception& e) {
        engine::Log::Warning("A question picture is missing: {}", e.what());
    }
    return image;
}

// The at() on Layout throws std::out_of_range for a question without a row; Register passes only
// the map's own keys, so its builders do not meet that.
engine::GameObject& Build(Q question, engine::Scene& scene, engine::Transform* parent) {
    auto& root = scene.CreateObject("Interactive_" + std::string(ToString(question)), parent);
    root.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    auto& interactive = root.AddComponent<Interactive>();
    interactive.interactiveName = question;
    AddImage(root, "Panel", "Cartoons/question_panel", {0.0f, -3.1f, 0.0f}, {13.6f, 4.4f});
    const auto& answers = Layout().at(question);
    for (size_t i = 0; i < answers.size(); ++i) {
        // Subtracting 1, the middle index of three, centres the row: i = 0, 1, 2 gives x = -4.2,
        // 0, 4.2. Buttons 3.6 wide then stand 0.6 apart, and the outer edges at 6.0 stay inside
        // the panel's half width of 6.8. A row of another length would sit off centre.
        float x = (static_cast<float>(i) - 1.0f) * 4.2f;
        engine::Image& picture = AddImage(root, InteractiveTemplates::ButtonName(answers[i]),
                                          "Cartoons/Answers/" + std::string(ToString(answers[i])),
                                          {x, -3.0f, 0.0f}, {3.6f, 3.6f});
        auto& object = picture.GetGameObject();
        // A child of the button at zero offset and of the same size, so it covers the picture
        // exactly and moves with it.
        auto& chosen = AddImage(object, "Chosen", "Cartoons/answer_chosen", {0.0f, 0.0f, 0.0f}, {3.6f, 3.6f});
        chosen.GetGameObject().SetActive(false);
        auto& button = object.AddComponent<AnswerButton>();
        button.answer = answers[i];
        button.blur = &chosen.GetGameObject();
        button.clickSound = AudioName::tap;
        interactive.buttons.push_back(&button);
    }
    return root;
}

}  // namespace

// The enumerator's name is part of the key, so renaming a question changes the key its template is
// registered under.
std::string InteractiveTemplates::Key(InteractiveNames question) {
    return "Cartoons/Interactives/" + std::string(ToString(question));
}

std::string InteractiveTemplates::ButtonName(Answers answer) { return "Answer_" + std::string(ToString(answer)); }

void InteractiveTemplates::Register(engine::TemplateCatalog& catalog) {
    for (const auto& [question, answers] : Layout()) {
        // The builder outlives this pass of the loop, so it captures the question by value; a
        // reference to q would dangle.
        Q q = question;
        catalog.Register(Key(q), [q](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            return Build(q, scene, parent);
        });
    }
}

}  // namespace app
