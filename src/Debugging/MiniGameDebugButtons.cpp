/*
 * Listens for loaded scenes and builds the end-of-game controls inside the ones that have a game
 * life cycle. AddTo first checks the scene's container, then creates one root object that carries
 * the canvas, the MiniGameApiDebug and both buttons. The buttons reach that component through a
 * Ref, so a click runs from the button's action through Call to the life cycle.
 */
#include "Debugging/MiniGameDebugButtons.h"

#include "Debugging/DeveloperActionButton.h"
#include "Debugging/DeveloperButtonFactory.h"
#include "Debugging/DeveloperPanel.h"
#include "Debugging/MiniGameApiDebug.h"
#include "MiniGames/IMiniGameLifeCycle.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

// Each click asks the component again, so a click after the scene went does nothing.
std::function<engine::Task<>()> Call(engine::Ref<MiniGameApiDebug> api, engine::Task<> (MiniGameApiDebug::*method)()) {
    return [api, method]() -> engine::Task<> {
        MiniGameApiDebug* target = api.Get();
        return target ? (target->*method)() : engine::CompletedTask();
    };
}

}  // namespace

bool MiniGameDebugButtons::AddTo(engine::Scene& scene) {
    engine::DiContainer* container = scene.Container();
    // Checked before anything is created, so a scene without a game life cycle is left untouched.
    if (!container || !container->TryResolve<IMiniGameLifeCycle>()) return false;
    // Opened before the first AddComponent, so the components are constructed with this scene's
    // container, which is where MiniGameApiDebug gets its life cycle.
    engine::SceneManager::ConstructionScope scope(container);
    engine::GameObject& root = scene.CreateObject(ObjectName);
    // On the panel's layer, so the panel's camera shows them over the game.
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingLayer("Curtain");
    canvas.SetSortingOrder(100);
    engine::Ref<MiniGameApiDebug> api(root.AddComponent<MiniGameApiDebug>());
    const engine::Color color(0.7f, 0.25f, 0.3f, 0.85f);
    DeveloperButtonFactory::Add<DeveloperActionButton>(root, DeveloperPanel::CellPosition(DeveloperPanel::GameRow, 0),
                                                       "Finish game", color)
        .action = Call(api, &MiniGameApiDebug::Finish);
    DeveloperButtonFactory::Add<DeveloperActionButton>(root,
                                                       DeveloperPanel::CellPosition(DeveloperPanel::GameRow + 1, 0),
                                                       "Close game", color)
        .action = Call(api, &MiniGameApiDebug::Close);
    return true;
}

void MiniGameDebugButtons::Awake() {
    // The lambda captures nothing and drops AddTo's result, since a scene that is not a game is an
    // ordinary case here.
    sceneLoaded_ = engine::SceneManager::Current().OnSceneLoaded.Subscribe([](engine::Scene& scene) { AddTo(scene); });
}

}  // namespace app
