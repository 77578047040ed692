/*
 * Builds the scene in code, with some places taken from the entry's JSON and the rest fixed here.
 * Build uses the data for the picture, the grooves and the list of shapes, and connects the
 * components through plain pointers to one another. Shapes for play are not made at this point:
 * the container gets one creating function per type, while the tutorial's piece is made at once by
 * the same MakeShape. The object names are also the keys by which FormsSceneBindings finds the
 * components, so both must change together.
 */
#include "MiniGames/Forms/FormsScene.h"

#include <exception>
#include <filesystem>

#include "MiniGames/Blur.h"
#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/Forms2Installer.h"
#include "MiniGames/Forms/FormsInstaller.h"
#include "MiniGames/Forms/FormsLearning.h"
#include "MiniGames/Forms/FormsSceneData.h"
#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesContainer.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {
namespace {

const std::string Art = "MiniGames/Forms/";
// Sides of the square colliders of a piece and of a groove.
constexpr float ShapeSize = 1.8f;
constexpr float GrooveSize = 1.7f;
// Above the overlay, so the tutorial's shape shows through it.
constexpr int ShapeOrder = 10;

engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

// A failure, be it a missing file or an unknown shape, is logged and answered with default data,
// so Build can go on and FindDataFault turns the game down.
FormsSceneData LoadData(MiniGameNames game) {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / (std::string(ToString(game)) + "Scene.json");
    try {
        return FormsSceneData::LoadFile(file);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: the scene data cannot be used: {}", ToString(game), e.what());
        return {};
    }
}

// The collider and the Shape sit on the outer object and the picture on its child, so moving the
// outer object carries all of them.
Shape& MakeShape(engine::GameObject& parent, ShapeType type, const char* name = "Shape") {
    auto& object = parent.CreateChild(FormsScene::ObjectName(name, type));
    object.AddComponent<engine::BoxCollider2D>(engine::Vector2{ShapeSize, ShapeSize});
    auto& graphic = object.CreateChild("Graphic");
    MiniGameSceneKit::AddSprite(graphic, Art + "Shapes/" + std::string(ToString(type)), engine::SortingLayers::MiniGame,
                                ShapeOrder);
    auto& shape = object.AddComponent<Shape>();
    shape.type = type;
    shape.placementScale = 1.0f;
    return shape;
}

}  // namespace

std::string FormsScene::ObjectName(const char* what, ShapeType type) {
    return std::string(what) + std::string(ToString(type));
}

void FormsScene::Build(engine::Scene& scene, MiniGameNames game) {
    MiniGameSceneKit::AddCamera(scene);
    bool second = game == MiniGameNames::Forms2;
    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + (second ? "Background2" : "Background"),
                                engine::SortingLayers::Background);

    FormsSceneData data = LoadData(game);

    auto& basketObject = Anchor(scene, "Basket", {data.basketPosition.x, data.basketPosition.y, 0.0f});
    // Without art the object is still needed, as it carries the Basket and the grooves; only the
    // sprite is left out.
    if (!data.basketArt.empty()) MiniGameSceneKit::AddSprite(basketObject, Art + data.basketArt, engine::SortingLayers::Default);
    auto& basket = basketObject.AddComponent<Basket>();
    basket.animator = &basketObject.AddComponent<TriggerAnimator>();
    // Grooves are children of the picture, so their places in the data are relative to it: a
    // basket at (-2, 1) and a groove at (0.5, -1) put that groove at (-1.5, 0).
    for (const auto& g : data.grooves) {
        auto& grooveObject = basketObject.CreateChild(ObjectName("Groove", g.type));
        grooveObject.GetTransform().SetLocalPosition({g.position.x, g.position.y, -0.1f});
        MiniGameSceneKit::AddSprite(grooveObject, Art + "Grooves/" + std::string(ToString(g.type)),
                                    engine::SortingLayers::Default, 1);
        auto& groove = grooveObject.AddComponent<Groove>();
        auto& area = grooveObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{GrooveSize, GrooveSize});
        area.SetTrigger(true);
        groove.collider = &area;
        groove.shapeType = g.type;
        // The order in the data becomes the order in which GrooveOf searches.
        basket.grooves.push_back(&groove);
    }

    // Shapes not offered yet rest off the screen.
    auto& factory = scene.CreateObject("ShapesFactory").AddComponent<ShapesFactory>();
    // The overlay, stretched to 0.64 * 31 = 19.84 units, reaches about 9.9 to either side; x = 40
    // is far beyond it.
    factory.shapesParent = &Anchor(scene, "ShapesParent", {40.0f, 0.0f, 0.0f});
    auto& container = scene.CreateObject("ShapesContainer").AddComponent<ShapesContainer>();
    for (ShapeType type : data.shapes) {
        // The type is captured by value, because the function can run after this loop variable is
        // gone.
        container.templates.push_back({type, [type](engine::GameObject& parent) -> Shape& { return MakeShape(parent, type); }});
    }
    auto& fitter = scene.CreateObject("ShapesFitter").AddComponent<ShapesFitter>();
    // FindDataFault asks for at least ShapesOffered places. These two are 3.8 apart in height,
    // which leaves 2.0 between colliders of 1.8.
    fitter.anchors = {&Anchor(scene, "ShapeAnchor0", {5.6f, 1.7f, -0.5f}), &Anchor(scene, "ShapeAnchor1", {5.6f, -2.1f, -0.5f})};
    scene.CreateObject("ShapesMover").AddComponent<ShapesMover>();

    auto& blurObject = scene.CreateObject("Blur");
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::MiniGame, ShapeOrder - 1);
    // Starts transparent and inactive; the tutorial calls Show on it.
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    // DoPlay takes the flight's end depth from this object; -0.5 equals the demonstration piece's
    // depth, so the piece keeps its depth on the way.
    auto& learningObject = Anchor(scene, "FormsLearning", {0.0f, 0.0f, -0.5f});
    auto& learning = learningObject.AddComponent<FormsLearning>();
    // The same place as ShapeAnchor0, so the demonstration starts where a shape for play waits
    // later.
    auto& demoPlace = Anchor(scene, "DemonstrationShape", {5.6f, 1.7f, -0.5f});
    Shape& demo = MakeShape(demoPlace, data.demoShape, "DemonstrationShape");
    // Hidden until DoPlay activates it.
    demo.GetGameObject().SetActive(false);
    learning.shape = &demo;
    learning.blur = &blur;
    learning.moveDuration = 1.5f;
    learning.helpHandShowDuration = 1.0f;

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

engine::SceneDefinition FormsScene::Definition(MiniGameNames game) {
    engine::SceneDefinition definition;
    // The game is captured by value, since the build can run after this call has returned.
    definition.build = [game](engine::Scene& scene) { Build(scene, game); };
    // A game other than Forms2 gets the first entry's installer.
    definition.install = game == MiniGameNames::Forms2 ? &Forms2Installer::InstallBindings : &FormsInstaller::InstallBindings;
    return definition;
}

}  // namespace app
