/*
 * Builds the number-finding scene in code: camera, background, one hidden picture per digit, the
 * panel, the choice screen and the curtain. Build creates the objects in an order set by what they
 * need from each other, since pictures register themselves in the background's container and the
 * choice screen takes the close and back buttons. Definition hands Build and the installer to the
 * engine as function pointers, and the installer then looks for the components made here.
 */
#include "MiniGames/FindNumbers/FindNumbersScene.h"

#include <string>

#include "MiniGames/FindNumbers/FindNumbersInstaller.h"
#include "MiniGames/FindNumbers/LevelNumberButton.h"
#include "MiniGames/FindNumbers/NumberShapesContainer.h"
#include "MiniGames/FindNumbers/NumbersFactory.h"
#include "MiniGames/FindNumbers/NumbersMover.h"
#include "MiniGames/FindNumbers/PickedNumber.h"
#include "MiniGames/FindNumbers/PickedNumbersContainer.h"
#include "MiniGames/FindNumbers/PickedNumbersLevel.h"
#include "MiniGames/FindNumbers/SelectNumbers.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "MiniGames/MissingElement/PanelGameSceneKit.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "Onboarding/Transition.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/FindNumbers/";
// Digits share three backgrounds by remainder, so 0, 3, 6 and 9 look alike and 7 uses number 1.
constexpr int BackgroundLooks = 3;

// Where a picture hides its twelve digits, in the part of the screen left of the panel, with a tilt and a
// size each, so copies do not line up.
struct Spot {
    float x, y, rotation, scale;
};
constexpr Spot Spots[12] = {{-8.0f, 3.1f, -12.0f, 1.0f},  {-5.3f, 1.2f, 15.0f, 0.85f}, {-2.4f, 3.3f, 6.0f, 1.1f},
                            {0.6f, 1.6f, -18.0f, 0.9f},   {3.6f, 3.0f, 10.0f, 1.05f},  {-7.4f, -0.9f, 20.0f, 0.9f},
                            {-4.1f, -2.2f, -8.0f, 1.15f}, {-1.0f, -0.4f, 12.0f, 1.0f}, {2.1f, -2.6f, -15.0f, 0.95f},
                            {4.7f, -0.6f, 4.0f, 0.8f},    {-6.3f, -3.9f, -5.0f, 1.0f}, {0.4f, -4.0f, 18.0f, 0.9f}};

// The other digits a picture hides, as steps from its own; none is a multiple of ten.
constexpr int DistractorOffsets[6] = {1, 3, 5, 7, 9, 2};

int Digit(LevelNumbersType t) { return static_cast<int>(t); }

// Builds one digit's picture and registers it, with its background pair, in the container under
// that digit. FindNumbersMiniGameLifeCycle::DataProblem checks these same two maps before a game
// starts.
void AddPicture(engine::GameObject& pictures, PickedNumbersContainer& container, LevelNumbersType digit) {
    auto& object = pictures.CreateChild(std::string("Picture") + std::string(ToString(digit)));
    auto& picture = object.AddComponent<PickedNumbersLevel>();
    // For digit 8 the offsets give 9, 1, 3, 5, 7 and 0. None of them is 8, so the picture holds
    // exactly the intended number of right answers.
    for (int i = 0; i < FindNumbersScene::CopiesPerPicture + FindNumbersScene::DistractorsPerPicture; ++i) {
        // Own copies first, then one each of six other digits; spread over the spots in an order that
        // differs from picture to picture (5 and 12 share no factor, so every spot is used once).
        int shown = i < FindNumbersScene::CopiesPerPicture
                        ? Digit(digit)
                        : (Digit(digit) + DistractorOffsets[i - FindNumbersScene::CopiesPerPicture]) % 10;
        // The digit shifts the starting spot: picture 0 begins with spots 0, 5, 10 and picture 1
        // with 7, 0, 5.
        const Spot& spot = Spots[(i * 5 + Digit(digit) * 7) % 12];
        auto& number = object.CreateChild(FindNumbersScene::NumberName(digit, i));
        number.GetTransform().SetPosition({spot.x, spot.y, 0.0f});
        number.GetTransform().SetLocalRotation(spot.rotation);
        number.GetTransform().SetLocalScale({spot.scale, spot.scale, 1.0f});
        MiniGameSceneKit::AddSprite(number, Art + "Digit" + std::to_string(shown), engine::SortingLayers::MiniGame);
        number.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.1f, 1.4f});
        auto& picked = number.AddComponent<PickedNumber>();
        // Taken from the same value as the sprite, so a tap is judged by the digit the player
        // sees.
        picked._type = static_cast<LevelNumbersType>(shown);
        picture.pickedNumbers.push_back(&picked);
    }
    container.pickedLevels[digit] = &picture;
    container.backgrounds[digit] = {MiniGameSceneKit::LoadSprite(Art + "Background" + std::to_string(Digit(digit) % BackgroundLooks)),
                                    MiniGameSceneKit::LoadSprite(Art + "Extra" + std::to_string(Digit(digit) % BackgroundLooks))};
    // All pictures lie over the same spots, so each starts hidden.
    object.SetActive(false);
}

// The factory and the outline container sit on the panel's own object, and outlines are parented
// to it, so hiding the panel hides them too. The number of places must be at least the life
// cycle's CountToComplete, or the game refuses to start.
void AddPanel(engine::Scene& scene) {
    auto& fitter = PanelGameSceneKit::AddPanel(scene, FindNumbersScene::PanelPlaces, 3.6f, 1.8f, -0.1f);
    auto& panel = fitter.GetGameObject();
    panel.AddComponent<NumbersFactory>().shapesParent = &panel;
    panel.AddComponent<NumberShapesContainer>();
}

void AddSelection(engine::Scene& scene, engine::GameObject& camera, CloseMiniGameButton& close,
                  BackToLevelsButton& back) {
    // Filled in by AddChoiceView through a reference; it is dereferenced just below, so it must be
    // set by then.
    engine::Image* backdrop = nullptr;
    auto& view = PanelGameSceneKit::AddChoiceView(scene, camera, "SelectNumbers", backdrop);
    auto& select = view.AddComponent<SelectNumbers>();
    select.backgroundRenderer = backdrop;
    select.backgroundSprite = select.backgroundRenderer->GetSprite();
    for (LevelNumbersType digit : AllValues<LevelNumbersType>()) {
        int d = Digit(digit);
        auto& object = view.CreateChild(FindNumbersScene::ButtonName(digit));
        // Two rows of five, 3.2 apart: digit 0 sits at -6.4 in the upper row, and digit 7 in
        // column 2 of the lower row at x 0.
        object.GetTransform().SetLocalPosition(
            {-6.4f + 3.2f * static_cast<float>(d % 5), d < 5 ? 1.6f : -1.9f, -0.1f});
        PanelGameSceneKit::AddImage(object, Art + "Button" + std::to_string(d), {2.2f, 2.2f});
        auto& button = object.AddComponent<LevelNumberButton>();
        button.pictureType = digit;
        select.levelButtons.push_back(&button);
    }
    select.returnButton = &close;
    select.backButton = &back;
}

}  // namespace

// The index is the order of creation, not the digit shown: the picture's own copies have the low
// indices and the other digits follow.
std::string FindNumbersScene::NumberName(LevelNumbersType picture, int index) {
    return "Number" + std::string(ToString(picture)) + "_" + std::to_string(index);
}

std::string FindNumbersScene::ButtonName(LevelNumbersType digit) {
    return "LevelNumberButton" + std::string(ToString(digit));
}

void FindNumbersScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    // The camera has just been added, so the search finds one and its result is used unchecked.
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();

    auto& backgroundObject = scene.CreateObject("Background");
    backgroundObject.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    // Made before the pictures, because AddPicture writes into its maps.
    auto& container = backgroundObject.AddComponent<PickedNumbersContainer>();
    container.backgroundRenderer =
        &MiniGameSceneKit::AddSprite(backgroundObject, Art + "Background0", engine::SortingLayers::Background);
    auto& extra = backgroundObject.CreateChild("AdditionalObject");
    extra.GetTransform().SetLocalPosition({-1.8f, 0.6f, -0.1f});
    container.additionalObjRenderer = &MiniGameSceneKit::AddSprite(extra, Art + "Extra0", engine::SortingLayers::Background, 1);
    extra.SetActive(false);

    auto& pictures = scene.CreateObject("Pictures");
    for (LevelNumbersType digit : AllValues<LevelNumbersType>()) AddPicture(pictures, container, digit);

    AddPanel(scene);
    scene.CreateObject("NumbersMover").AddComponent<NumbersMover>();

    // Made before the choice screen, which keeps pointers to it and to the back button derived
    // from it.
    CloseMiniGameButton& close = MiniGameSceneKit::AddCloseButton(scene);
    AddSelection(scene, camera, close, PanelGameSceneKit::AddBackButton(close));

    auto& transition = MiniGameSceneKit::AddCurtain(scene);
    // Made a child of the camera so that the curtain moves with the view.
    transition.GetTransform().SetParent(&camera.GetTransform(), true);
}

engine::SceneDefinition FindNumbersScene::Definition() {
    engine::SceneDefinition definition;
    // Build has to run before install, which requires the components it creates.
    definition.build = &Build;
    definition.install = &FindNumbersInstaller::InstallBindings;
    return definition;
}

}  // namespace app
