#pragma once
#include <string>

#include "Services/Audio/AudioService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Effects/ViewBlur.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace app {

// The building blocks of the view templates: a root canvas on the "Views" layer and pictures, texts and
// buttons below it, placed in world units around the anchor (the screen is 19.2 by 10.8 units).
struct ViewWidgets {
    static engine::GameObject& Root(engine::Scene& scene, engine::Transform* parent, const std::string& name);
    // A picture of the built art by key; an empty key gives a plain rectangle of `color`.
    static engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& spriteKey,
                                   engine::Vector3 position, engine::Vector2 size,
                                   engine::Color color = engine::Color::White());
    // A text shown through its localisation term.
    static engine::TextLabel& AddTerm(engine::GameObject& parent, const std::string& name, const std::string& term,
                                      int fontSize, engine::Vector3 position, engine::Vector2 size,
                                      engine::Color color = Ink());
    static engine::TextLabel& AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                                      int fontSize, engine::Vector3 position, engine::Vector2 size,
                                      engine::Color color = Ink());
    // The dimmed full-screen backdrop, fading in as the view opens; a backdrop that does not close its view
    // stays silent when tapped.
    static ViewBlur& AddBackdrop(engine::GameObject& root, bool closeView);
    // A tappable picture carrying the button component TButton.
    template <typename TButton>
    static TButton& AddButton(engine::GameObject& parent, const std::string& name, const std::string& spriteKey,
                              engine::Vector3 position, engine::Vector2 size) {
        engine::Image& image = AddImage(parent, name, spriteKey, position, size);
        return image.GetGameObject().AddComponent<TButton>();
    }

    static engine::Color Ink() { return engine::Color(0.2f, 0.13f, 0.3f); }
};

}  // namespace app
