/*
 * Each function adds objects to the scene and returns the part that its caller goes on to wire up.
 * AddImage is the common step behind the back button and the backdrop.
 */
#include "MiniGames/MissingElement/PanelGameSceneKit.h"

#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

RightPanelFitter& PanelGameSceneKit::AddPanel(engine::Scene& scene, int places, float top, float step, float z) {
    auto& panel = scene.CreateObject("RightPanel");
    panel.GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    MiniGameSceneKit::AddSprite(panel, std::string(Art) + "Panel", engine::SortingLayers::Default);
    auto& fitter = panel.AddComponent<RightPanelFitter>();
    for (int i = 0; i < places; ++i) {
        auto& anchor = panel.CreateChild("Anchor" + std::to_string(i));
        anchor.GetTransform().SetLocalPosition({0.0f, top - step * static_cast<float>(i), z});
        // Stored from top to bottom, so anchors[0] is the highest place; with zero places the list
        // stays empty.
        fitter.anchors.push_back(&anchor);
    }
    return fitter;
}

BackToLevelsButton& PanelGameSceneKit::AddBackButton(CloseMiniGameButton& close) {
    // The close button must already have a parent. The back button becomes its sibling, which is
    // why the local position can be copied unchanged and lands on the same spot.
    auto& object = close.GetGameObject().GetTransform().Parent()->GetGameObject().CreateChild("BackToLevelsButton");
    object.GetTransform().SetLocalPosition(close.GetTransform().LocalPosition());
    auto& back = object.AddComponent<BackToLevelsButton>();
    back.image = &AddImage(object, std::string(Art) + "BackButton", {1.1f, 1.1f});
    // The two buttons share one place, so this one stays hidden until it is wanted.
    object.SetActive(false);
    return back;
}

engine::GameObject& PanelGameSceneKit::AddChoiceView(engine::Scene& scene, engine::GameObject& camera,
                                                     const std::string& name, engine::Image*& backdrop) {
    auto& canvasObject = scene.CreateObject("SelectCanvas", &camera.GetTransform());
    canvasObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingLayer("UI");
    // Within a sorting layer a lower order is drawn first, so -1 puts this canvas beneath those of
    // the UI layer at 0 or above.
    canvas.SetSortingOrder(-1);
    auto& view = canvasObject.CreateChild(name);
    // Assigns the caller's own pointer, which is passed by reference.
    backdrop = &AddImage(view, std::string(Art) + "SelectBackground", {19.2f, 10.8f});
    return view;
}

engine::Image& PanelGameSceneKit::AddImage(engine::GameObject& object, const std::string& key, engine::Vector2 size) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSize(size);
    image.SetSprite(MiniGameSceneKit::LoadSprite(key));
    return image;
}

}  // namespace app
