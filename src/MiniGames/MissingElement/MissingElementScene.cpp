/*
 * Builds the object tree of the scene in code and joins its components by plain pointers, so the
 * order inside Build matters: the camera comes first because the choice view and the hand anchor
 * hang under it, and the close button comes before the back button and the selection that refer to
 * it. The level data is loaded for the outlines alone; when it cannot be read, the pictures keep
 * their background sprites and have no outlines. Objects that must be told apart get their names
 * from the static name functions, so other code can form the same name to find them.
 */
#include "MiniGames/MissingElement/MissingElementScene.h"

#include <exception>
#include <filesystem>
#include <string>

#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "MiniGames/LevelSelector/SelectLevelButton.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "MiniGames/MissingElement/LevelButton.h"
#include "MiniGames/MissingElement/MissingElementHelpHand.h"
#include "MiniGames/MissingElement/MissingElementInstaller.h"
#include "MiniGames/MissingElement/MissingElementsContainer.h"
#include "MiniGames/MissingElement/PanelGameSceneKit.h"
#include "MiniGames/MissingElement/PictureLevels.h"
#include "MiniGames/MissingElement/PictureSelector.h"
#include "MiniGames/MissingElement/PictureSlots.h"
#include "MiniGames/MissingElement/PictureSlotsContainer.h"
#include "MiniGames/MissingElement/PlayLevelButton.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "MiniGames/MissingElement/SelectGameView.h"
#include "MiniGames/MissingElement/ShapeSlot.h"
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
#include "BuildPaths.h"

namespace app {
namespace {

const std::string Art = "MiniGames/MissingElement/";
const std::string ShapesArt = "MiniGames/Forms/";
// Sides of the square colliders, 1.8 for a dragged shape and 1.7 for an outline; the sprites take
// no size from them.
constexpr float ShapeSize = 1.8f;
constexpr float SlotSize = 1.7f;
// Above the picture's outlines while waiting and flying.
constexpr int ShapeOrder = 10;
// The order is a contract with the data: entry d of a picture's slots belongs to Difficulties[d],
// and d is also the key of PictureSlots::slots. Reordering this list would put outlines under the
// wrong difficulty.
const LevelDifficultyType Difficulties[] = {LevelDifficultyType::Easy, LevelDifficultyType::Medium,
                                            LevelDifficultyType::Hard};

// Gives back a recipe rather than a shape: no object exists until the returned function is run
// with a parent. The lambda copies the type, so it stays valid after this call has returned and
// can be run again for another copy.
ShapeTemplate TemplateOf(ShapeType type) {
    return {type, [type](engine::GameObject& parent) -> Shape& {
                auto& object = parent.CreateChild(MissingElementScene::ShapeName(type));
                object.AddComponent<engine::BoxCollider2D>(engine::Vector2{ShapeSize, ShapeSize});
                auto& graphic = object.CreateChild("Graphic");
                MiniGameSceneKit::AddSprite(graphic, ShapesArt + "Shapes/" + std::string(ToString(type)),
                                            engine::SortingLayers::MiniGame, ShapeOrder);
                auto& shape = object.AddComponent<Shape>();
                shape.type = type;
                return shape;
            }};
}

// Fills two maps of the container that may differ in size: _pictures gets a sprite for each type,
// while _pictureSlots gets an entry only for types found in the data. With empty data
// _pictureSlots stays empty, so a lookup there has to allow for a missing type.
void AddPictures(engine::Scene& scene, PictureSlotsContainer& container, const PictureLevels& levels) {
    auto& pictures = scene.CreateObject("Pictures");
    for (PictureType type : AllValues<PictureType>()) {
        container._pictures[type] = MiniGameSceneKit::LoadSprite(Art + "Background" + std::string(ToString(type)));
        auto data = levels.pictures.find(type);
        if (data == levels.pictures.end()) continue;
        auto& object = pictures.CreateChild("Picture" + std::string(ToString(type)));
        auto& picture = object.AddComponent<PictureSlots>();
        // Bounded by both lists: a picture with two entries gets two sets of outlines, and a
        // fourth entry would be passed over because Difficulties has three.
        for (size_t d = 0; d < data->second.slots.size() && d < std::size(Difficulties); ++d) {
            for (const auto& place : data->second.slots[d]) {
                auto& slotObject = object.CreateChild(MissingElementScene::SlotName(type, Difficulties[d], place.type));
                slotObject.GetTransform().SetPosition({place.position.x, place.position.y, 0.5f});
                MiniGameSceneKit::AddSprite(slotObject, ShapesArt + "Grooves/" + std::string(ToString(place.type)),
                                            engine::SortingLayers::Default, 1);
                auto& slot = slotObject.AddComponent<ShapeSlot>();
                slot.shapeType = place.type;
                auto& area = slotObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{SlotSize, SlotSize});
                area.SetTrigger(true);
                slot.slotCollider = &area;
                slot.anchor = &slotObject.CreateChild("Anchor");
                picture.slots[static_cast<int>(d)].push_back(&slot);
                // Hidden one by one as well as through the picture, because the picture object
                // holds the outlines of all its difficulties and showing it must not bring up
                // every set at once.
                slotObject.SetActive(false);
            }
        }
        container._pictureSlots[type] = &picture;
        object.SetActive(false);
    }
}

// Needs the close and back buttons to exist already, since the view only keeps pointers to them.
// The picture grid is left active, while the large preview and the difficulty row are switched
// off, so the choice opens on the pictures.
void AddSelection(engine::Scene& scene, engine::GameObject& camera, CloseMiniGameButton& close,
                  BackToLevelsButton& back) {
    // Set by AddChoiceView through its reference parameter; it is null until that call and is used
    // right after it.
    engine::Image* backdrop = nullptr;
    auto& viewObject = PanelGameSceneKit::AddChoiceView(scene, camera, "SelectGameView", backdrop);
    auto& view = viewObject.AddComponent<SelectGameView>();
    view.backgroundRenderer = backdrop;
    // Kept apart from the image, so the first sprite is still at hand after the image has been
    // given another one.
    view.backgroundSprite = view.backgroundRenderer->GetSprite();

    auto& selectorObject = viewObject.CreateChild("PictureSelector");
    auto& selector = selectorObject.AddComponent<PictureSelector>();
    int i = 0;
    for (PictureType type : AllValues<PictureType>()) {
        auto& object = selectorObject.CreateChild(MissingElementScene::PictureButtonName(type));
        // Three columns 5.6 apart in two rows: i = 4 gives x = -5.6 + 5.6 * 1 = 0 and y = -2.0.
        // The grid holds six pictures; a seventh, i = 6, would land on the place of i = 3.
        object.GetTransform().SetLocalPosition(
            {-5.6f + 5.6f * static_cast<float>(i % 3), i < 3 ? 1.8f : -2.0f, -0.1f});
        PanelGameSceneKit::AddImage(object, Art + "Preview" + std::string(ToString(type)) + "Easy", {4.8f, 2.7f});
        auto& button = object.AddComponent<LevelButton>();
        button.pictureType = type;
        selector.levelButtons.push_back(&button);
        // The index operator creates the type's list here; each sprite is stored with its
        // difficulty, so a reader can match on that instead of on position.
        auto& previews = view.pictureSprites[type];
        for (LevelDifficultyType d : Difficulties) {
            previews.push_back({d, MiniGameSceneKit::LoadSprite(Art + "Preview" + std::string(ToString(type)) + std::string(ToString(d)))});
        }
        ++i;
    }
    view.pictureSelector = &selector;

    auto& previewObject = viewObject.CreateChild(MissingElementScene::PreviewName);
    previewObject.GetTransform().SetLocalPosition({0.0f, 1.5f, -0.1f});
    auto& preview = previewObject.AddComponent<PlayLevelButton>();
    preview.image = &PanelGameSceneKit::AddImage(previewObject, Art + "PreviewForestEasy", {10.0f, 5.6f});
    preview.clickSound = AudioName::Click;
    previewObject.SetActive(false);
    view.playLevelButton = &preview;

    auto& levelObject = viewObject.CreateChild("LevelSelectorView");
    // Gathered in a local list because the LevelSelectorView component is added only after its
    // buttons, and then gets a copy of the list.
    std::vector<SelectLevelButton*> buttons;
    for (int d = 0; d < 3; ++d) {
        auto& o = levelObject.CreateChild(MissingElementScene::DifficultyButtonName(Difficulties[d]));
        // The row runs x = -4.4, -1.0 and 2.4 for d = 0, 1 and 2, which leaves x = 6.0 at the same
        // height for the play button.
        o.GetTransform().SetLocalPosition({-4.4f + 3.4f * static_cast<float>(d), -3.6f, -0.1f});
        auto& image = o.AddComponent<engine::Image>();
        image.SetSize({2.6f, 1.3f});
        auto& button = o.AddComponent<SelectLevelButton>();
        button.difficulty = Difficulties[d];
        std::string name(ToString(Difficulties[d]));
        button.active = MiniGameSceneKit::LoadSprite("MiniGames/Memories/Difficulty" + name + "Active");
        button.inActive = MiniGameSceneKit::LoadSprite("MiniGames/Memories/Difficulty" + name);
        button.image = &image;
        // Exactly one button starts active, the first in Difficulties, which is easy.
        button.SetActiveState(d == 0);
        buttons.push_back(&button);
    }
    auto& playObject = levelObject.CreateChild(MissingElementScene::PlayButtonName);
    playObject.GetTransform().SetLocalPosition({6.0f, -3.6f, -0.1f});
    PanelGameSceneKit::AddImage(playObject, "MiniGames/Memories/PlayButton", {2.0f, 2.0f});
    auto& playButton = playObject.AddComponent<UIButton>();
    playButton.clickSound = AudioName::Click;
    auto& levels = levelObject.AddComponent<LevelSelectorView>();
    levels.levelButtons = buttons;
    levels.playButton = &playButton;
    levelObject.SetActive(false);
    view.levelSelectorView = &levels;

    view.returnButton = &close;
    view.backButton = &back;
}

}  // namespace

// Picture, difficulty and shape together single out one outline only while no level has two
// outlines of the same shape, a rule that PictureLevels::Problem checks.
std::string MissingElementScene::SlotName(PictureType picture, LevelDifficultyType difficulty, ShapeType type) {
    return "Slot" + std::string(ToString(picture)) + std::string(ToString(difficulty)) + std::string(ToString(type));
}

std::string MissingElementScene::ShapeName(ShapeType type) { return "Shape" + std::string(ToString(type)); }

std::string MissingElementScene::PictureButtonName(PictureType picture) {
    return "LevelButton" + std::string(ToString(picture));
}

std::string MissingElementScene::DifficultyButtonName(LevelDifficultyType difficulty) {
    return "SelectLevelButton" + std::string(ToString(difficulty));
}

PictureLevels MissingElementScene::LoadLevels() {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / (std::string(PictureLevels::Key) + ".json");
    // LoadFile reports a missing file, broken JSON and unknown names alike as exceptions, so this
    // one catch covers them all. The empty result is still a valid object, and its Problem call
    // names the first picture as having no levels.
    try {
        return PictureLevels::LoadFile(file, &TemplateOf);
    } catch (const std::exception& e) {
        engine::Log::Error("MissingElement data cannot be used: {}", e.what());
        return {};
    }
}

void MissingElementScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    // Found because AddCamera has just run; the choice view, the hand anchor and the curtain are
    // all placed under this object.
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();

    auto& backgroundObject = scene.CreateObject("Background");
    backgroundObject.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    auto& container = backgroundObject.AddComponent<PictureSlotsContainer>();
    container._renderer = &MiniGameSceneKit::AddSprite(backgroundObject, Art + "BackgroundForest",
                                                       engine::SortingLayers::Background);
    AddPictures(scene, container, LoadLevels());

    // Four places at y = 3.3, 1.1, -1.1 and -3.3, evenly spread about the middle of the panel.
    auto& fitter = PanelGameSceneKit::AddPanel(scene, MissingElementScene::PanelPlaces, 3.3f, 2.2f, -0.5f);
    // Shapes not offered yet rest off the screen.
    auto& factoryObject = scene.CreateObject("ShapesFactory");
    auto& factory = factoryObject.AddComponent<ShapesFactory>();
    factory.shapesParent = &scene.CreateObject("ShapesParent");
    factory.shapesParent->GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    factoryObject.AddComponent<MissingElementsContainer>();
    scene.CreateObject("ShapesMover").AddComponent<ShapesMover>();

    auto& hint = scene.CreateObject("IdleHint").AddComponent<MissingElementHelpHand>();
    hint.rightPanelFitter = &fitter;
    auto& handAnchor = camera.CreateChild("HandAnchor");
    handAnchor.GetTransform().SetLocalPosition({0.0f, -4.6f, 0.0f});
    hint.handAnchor = &handAnchor;

    // The back button takes its parent and position from the close button, so the close button has
    // to be complete first.
    CloseMiniGameButton& close = MiniGameSceneKit::AddCloseButton(scene);
    AddSelection(scene, camera, close, PanelGameSceneKit::AddBackButton(close));

    auto& transition = MiniGameSceneKit::AddCurtain(scene);
    transition.GetTransform().SetParent(&camera.GetTransform(), true);
}

// Only stores the two function pointers; nothing is built or bound by this call.
engine::SceneDefinition MissingElementScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &Build;
    definition.install = &MissingElementInstaller::InstallBindings;
    return definition;
}

}  // namespace app
