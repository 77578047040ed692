/*
 * Builds the objects a view template is made of: a root with its canvas, then images, texts and
 * the backdrop under it. The image and text helpers create a child, place it relative to its
 * parent and return the component, so callers reach the object through GetGameObject and can nest
 * further widgets in it.
 */
#include "UI/Views/ViewsAll/ViewWidgets.h"

#include "UI/Views/Language/LocalizedText.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace app {

engine::GameObject& ViewWidgets::Root(engine::Scene& scene, engine::Transform* parent, const std::string& name) {
    engine::GameObject& root = scene.CreateObject(name, parent);
    root.AddComponent<engine::Canvas>().SetSortingLayer("Views");
    return root;
}

ViewBlur& ViewWidgets::AddBackdrop(engine::GameObject& root, bool closeView) {
    auto& blur = AddButton<ViewBlur>(root, "Backdrop", "Views/backdrop", {0, 0, 0}, {19.2f, 10.8f});
    // Relies on AddButton having put an Image on the object, since the pointer is used unchecked.
    blur.GetGameObject().GetComponent<engine::Image>()->SetAlpha(0.0f);
    blur.closeView = closeView;
    // Sound goes with the closing tap: with closeView false, playAudio is off too.
    blur.playAudio = closeView;
    blur.bounce = false;
    blur.autoShow = true;
    return blur;
}

engine::Image& ViewWidgets::AddImage(engine::GameObject& parent, const std::string& name, const std::string& spriteKey,
                                     engine::Vector3 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition(position);
    // An empty key gives an Image without a sprite, so Sprite::Load is not called for it.
    auto& image = spriteKey.empty() ? o.AddComponent<engine::Image>()
                                    : o.AddComponent<engine::Image>(engine::Sprite::Load(spriteKey));
    image.SetSize(size);
    image.SetColor(color);
    return image;
}

engine::TextLabel& ViewWidgets::AddTerm(engine::GameObject& parent, const std::string& name, const std::string& term,
                                        int fontSize, engine::Vector3 position, engine::Vector2 size,
                                        engine::Color color) {
    // The term key itself is the label's first text; LocalizedText on the same object then gets
    // the same key.
    engine::TextLabel& label = AddText(parent, name, term, fontSize, position, size, color);
    label.GetGameObject().AddComponent<LocalizedText>().SetTerm(term);
    return label;
}

engine::TextLabel& ViewWidgets::AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                                        int fontSize, engine::Vector3 position, engine::Vector2 size,
                                        engine::Color color) {
    engine::GameObject& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition(position);
    auto& label = o.AddComponent<engine::TextLabel>(text, fontSize);
    label.SetSize(size);
    label.SetColor(color);
    label.SetWrapping(true);
    return label;
}

}  // namespace app
