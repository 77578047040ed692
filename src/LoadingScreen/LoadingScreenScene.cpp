/*
 * Describes the loading scene as two callbacks: one builds the objects, the other adds the
 * bindings. The build puts the animation controller on the logo object, where the installer's
 * search finds it, and hands it the squirrel child to work on. The rig's parts hang under that
 * child, so moving the child carries the whole figure while the parts play their own loops.
 */
#include "LoadingScreen/LoadingScreenScene.h"

#include <filesystem>

#include "LoadingScreen/CompanyProductText.h"
#include "LoadingScreen/LoadingScreenAnimationController.h"
#include "LoadingScreen/LoadingScreenInstaller.h"
#include "LoadingScreen/LogoFigure.h"
#include "UI/Views/ViewsAnchorSetter.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

// Missing art is logged and drawn as nothing: the start-up goes on without it.
engine::SpriteRenderer& AddPicture(engine::GameObject& object, const std::string& key, int layer) {
    // Stays default-constructed if the load throws, so the renderer is added either way and the
    // caller gets a usable reference.
    engine::Sprite sprite;
    try {
        sprite = engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("{}", e.what());
    }
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingLayer(layer);
    return renderer;
}

}  // namespace

engine::SceneDefinition LoadingScreenScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene& scene) {
        auto& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(OrthographicSize);
        ViewsAnchorSetter::AddTo(cameraObject, ApplicationState::Loading);

        AddPicture(scene.CreateObject("Backdrop"), "Loading/backdrop", engine::SortingLayers::Background);
        auto& title = scene.CreateObject("Title");
        title.GetTransform().SetLocalPosition({0.0f, 3.2f, 0.0f});
        AddPicture(title, "Loading/title", engine::SortingLayers::Default);

        auto& logo = scene.CreateObject("Logo");
        logo.GetTransform().SetLocalPosition({0.0f, SquirrelY, 0.0f});
        auto& squirrel = logo.CreateChild("Squirrel");
        // Local to the logo, whose own x is 0, so the figure begins its run at -6 in the scene
        // too.
        squirrel.GetTransform().SetLocalPosition({SquirrelStartX, 0.0f, 0.0f});
        auto rig = engine::TextureCache::Current().ContentRoot() / "anims" / "logo.json";
        // The parts have to exist before the figure's Start looks them up by name. The 10 is the
        // base to which each part's own draw order is added.
        LogoFigure::Build(squirrel, rig, 10);
        auto& figure = squirrel.AddComponent<LogoFigure>();
        // Start reads the rig a second time for its animations, so it needs the same path that
        // Build was given.
        figure.rigFile = rig;
        auto& animation = logo.AddComponent<LoadingScreenAnimationController>();
        animation.squirrelAnimation = &squirrel;
        animation.midPosX = SquirrelMidX;

        auto& company = scene.CreateObject("CompanyProductText");
        company.GetTransform().SetLocalPosition({0.0f, -4.8f, 0.0f});
        auto& ownerText = company.CreateChild("ProductOwnerText");
        auto& label = ownerText.AddComponent<engine::TextLabel>("Made in Ukraine", 40);
        label.SetSize({10.0f, 0.8f});
        label.SetSortingLayer(engine::SortingLayers::UI);
        label.SetColor(engine::Color::FromBytes(255, 255, 255));
        company.AddComponent<CompanyProductText>().productOwnerText = &ownerText;
    };
    definition.install = &LoadingScreenInstaller::InstallBindings;
    return definition;
}

}  // namespace app
