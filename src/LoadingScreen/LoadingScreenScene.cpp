#include "LoadingScreen/LoadingScreenScene.h"

#include "LoadingScreen/CompanyProductText.h"
#include "LoadingScreen/LoadingScreenAnimationController.h"
#include "LoadingScreen/LoadingScreenInstaller.h"
#include "engine/scene/Scene.h"

namespace app {

engine::SceneDefinition LoadingScreenScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene& scene) {
        auto& logo = scene.CreateObject("Logo");
        auto& squirrel = logo.CreateChild("Squirrel");
        squirrel.GetTransform().SetLocalPosition({SquirrelStartX, 0.0f, 0.0f});
        auto& animation = logo.AddComponent<LoadingScreenAnimationController>();
        animation.squirrelAnimation = &squirrel;
        animation.midPosX = SquirrelMidX;

        auto& company = scene.CreateObject("CompanyProductText");
        auto& ownerText = company.CreateChild("ProductOwnerText");
        company.AddComponent<CompanyProductText>().productOwnerText = &ownerText;
    };
    definition.install = &LoadingScreenInstaller::InstallBindings;
    return definition;
}

}  // namespace app
