/*
 * Builds a whole bath scene in code and pairs it with the installer that binds it. Build creates
 * the backdrop, the working tools, one or four characters, the interface, the dragged tool and the
 * curtains, wiring them by plain pointers as it goes. The order matters: the characters add their
 * zones to the washing and combing tools, and the dragged tool needs the canvas and the camera, so
 * those must exist first. Pictures and rigs that cannot be read through the loaders here are
 * logged and left empty, so building goes on.
 */
#include "MiniGames/Bath/BathScene.h"

#include <array>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "MiniGames/Bath/Bath2Installer.h"
#include "MiniGames/Bath/BathInstaller.h"
#include "MiniGames/Bath/BathLearning.h"
#include "MiniGames/Bath/BathProgressBar.h"
#include "MiniGames/Bath/BackgroundSetter.h"
#include "MiniGames/Bath/Char.h"
#include "MiniGames/Bath/CharEventsHandler.h"
#include "MiniGames/Bath/Combing.h"
#include "MiniGames/Bath/Curtain.h"
#include "MiniGames/Bath/Dressing.h"
#include "MiniGames/Bath/Drying.h"
#include "MiniGames/Bath/HandleItem.h"
#include "MiniGames/Bath/StartBathButton.h"
#include "MiniGames/Bath/Washing.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app::bath {
namespace {

const std::string Art = "MiniGames/Bath/";

// Where the bathed character stands (its feet) and how large it is drawn.
constexpr engine::Vector3 CharPlace{0.0f, -4.3f, 0.0f};
// Used for the bathed characters and for the lone greeting one; the row of four is drawn at 1.0.
constexpr float CharScale = 1.3f;
// The tool's home, right of the character.
constexpr engine::Vector3 ToolHome{7.6f, -0.6f, -1.0f};
// Gives the three variants local heights of 2.2, 0 and -2.2, from top to bottom.
constexpr float VariantSpacing = 2.2f;

// The name feeds both the object names and, in lower case, the rig's file name.
struct Kind {
    BathCharacterType type;
    const char* name;
};
// The order is the greeting row's, left to right, and not the enum's. A single-character scene
// takes the last entry.
constexpr Kind Kinds[4] = {{BathCharacterType::Squirrel, "Squirrel"},
                           {BathCharacterType::Beaver, "Beaver"},
                           {BathCharacterType::Raccoon, "Raccoon"},
                           {BathCharacterType::Pomsy, "Pomsy"}};

// Four zones of a character, in its own units: the zones at odd places are its left half, those at even
// places its right half, as the shower expects.
struct ZonePlace {
    const char* name;
    engine::Vector2 centre;
};
// With ZoneSize, head zones span heights 2.35 to 4.25 and body zones 0.45 to 2.35, so they meet
// without a gap.
constexpr ZonePlace Zones[4] = {{"HeadRight", {0.6f, 3.3f}},
                                {"HeadLeft", {-0.6f, 3.3f}},
                                {"BodyRight", {0.55f, 1.4f}},
                                {"BodyLeft", {-0.55f, 1.4f}}};
constexpr engine::Vector2 ZoneSize{1.2f, 1.9f};
// Bubble places within a zone, from its centre.
constexpr engine::Vector2 BubblePlaces[5] = {{-0.3f, 0.55f}, {0.3f, 0.3f}, {-0.25f, -0.1f}, {0.3f, -0.45f}, {0.0f, 0.1f}};

// A sprite that fails to load comes back empty with a warning, so one lost picture does not stop
// the scene.
engine::Sprite LoadSprite(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("The bath scene has no picture {}: {}", key, e.what());
        return {};
    }
}

// Returns null with a warning when the file cannot be read; AddRig then leaves the skeleton
// without data.
std::shared_ptr<const engine::SkeletonData> LoadRig(const std::string& name) {
    auto path = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / (name + ".json");
    try {
        return engine::SkeletonData::LoadFile(path);
    } catch (const std::exception& e) {
        engine::Log::Warning("The bath rig {} cannot be read: {}", path.string(), e.what());
        return nullptr;
    }
}

engine::SkeletonAnimation& AddRig(engine::GameObject& object, const std::string& rig, const char* layer, int order) {
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSortingLayer(layer);
    skeleton.SetSortingOrder(order);
    // Without data the component still exists, so pointers to it stay valid, but callers must
    // check HasData before setting an animation.
    if (auto data = LoadRig(rig)) skeleton.SetSkeletonData(std::move(data));
    return skeleton;
}

engine::GameObject& At(engine::GameObject& parent, const std::string& name, engine::Vector3 local) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition(local);
    return o;
}

// Turns Squirrel into bath_squirrel, the name LoadRig looks up.
std::string RigName(const char* kind) {
    std::string s = kind;
    // The cast to unsigned char is required: tolower is undefined for negative char values.
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return "bath_" + s;
}

// The zones of one character under its root, with bubbles (foam, a picture per sponge) or tufts.
std::vector<WashZone*> AddZones(engine::GameObject& root, const char* prefix, bool tufts) {
    std::vector<WashZone*> zones;
    for (const auto& place : Zones) {
        // The prefix keeps the two sets apart by name, as in WashHeadLeft and CombHeadLeft.
        auto& z = At(root, std::string(prefix) + place.name, {place.centre.x, place.centre.y, -0.1f});
        auto& zone = z.AddComponent<WashZone>();
        zone.collider2D = &z.AddComponent<engine::BoxCollider2D>(ZoneSize);
        zone.collider2D->SetTrigger(true);
        // Must not exceed the five entries of BubblePlaces; tufts use the first four.
        int count = tufts ? 4 : 5;
        for (int i = 0; i < count; ++i) {
            auto& b = At(z, "Bubble" + std::to_string(i), {BubblePlaces[i].x, BubblePlaces[i].y, 0.0f});
            auto& bubble = b.AddComponent<Bubble>();
            std::string first = tufts ? Art + "Tuft" : Art + "Foam1";
            bubble.spriteRenderer = &MiniGameSceneKit::AddSprite(b, first, engine::SortingLayers::Default, 20 + i);
            // Three pictures, indexed from 0: foam slot 0 gets Foam1 and slot 2 gets Foam3, while
            // a tuft repeats its one picture in each slot.
            for (int v = 0; v < 3; ++v)
                bubble.sprites[static_cast<size_t>(v)] = tufts ? bubble.spriteRenderer->GetSprite()
                                                               : LoadSprite(Art + "Foam" + std::to_string(v + 1));
            // Starts hidden; only the places are laid out here.
            b.SetActive(false);
            zone.bubbles.push_back(&bubble);
        }
        zones.push_back(&zone);
    }
    return zones;
}

engine::BoxCollider2D& AddArea(engine::Scene& scene, const char* name, engine::Vector3 at, engine::Vector2 size) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider2D>(size);
    box.SetTrigger(true);
    return box;
}

// Starts on the room with the carpet shown, the same state SetRoom gives.
void AddBackdrop(engine::Scene& scene) {
    auto& o = scene.CreateObject("BackgroundSetter");
    o.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    auto& setter = o.AddComponent<BackgroundSetter>();
    setter.spriteRoom = LoadSprite(Art + "RoomBackground");
    setter.spriteBath = LoadSprite(Art + "BathroomBackground");
    setter.spriteRenderer = &MiniGameSceneKit::AddSprite(o, Art + "RoomBackground", engine::SortingLayers::Background);
    // At the height of the bathed character's feet, and at order 1 so it draws over the backdrop.
    auto& carpet = At(o, "Carpet", {0.0f, -4.3f, -0.1f});
    MiniGameSceneKit::AddSprite(carpet, Art + "Carpet", engine::SortingLayers::Background, 1);
    setter.spriteCarpet = &carpet;
}

// Adds each kind to four lists: the greeting and bathed figures in Char, and the zones in washing
// and combing. The type stored with each entry ties them together.
Char& AddCharacters(engine::Scene& scene, bool multiple, Washing& washing, Combing& combing) {
    auto& o = scene.CreateObject("Char");
    auto& chars = o.AddComponent<Char>();
    chars.isMultipleCharacters = multiple;
    std::vector<Kind> kinds;
    if (multiple) kinds.assign(std::begin(Kinds), std::end(Kinds));
    else kinds.push_back(Kinds[3]);

    // The greeting row, left to right.
    float spacing = 4.2f;
    // Centres the row: four kinds start 4.2 times 3 over 2, or 6.3, left of centre and stand at
    // -6.3, -2.1, 2.1 and 6.3; a single kind stands at 0.
    float first = -spacing * static_cast<float>(kinds.size() - 1) / 2.0f;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Kind& kind = kinds[i];
        float scale = multiple ? 1.0f : CharScale;
        auto& g = At(o, std::string("Greetings") + kind.name, {first + spacing * static_cast<float>(i), -3.9f, 0.0f});
        g.GetTransform().SetLocalScale({scale, scale, 1.0f});
        auto& light = At(g, "Light", {0.0f, 0.1f, 0.1f});
        MiniGameSceneKit::AddSprite(light, Art + "Light", engine::SortingLayers::Default, 0);
        light.SetActive(false);
        auto& skeleton = AddRig(g, RigName(kind.name), "Default", 10);
        if (skeleton.HasData()) skeleton.SetAnimation(0, "Greetings_idle", true);
        // Offset by half its height, so the box rises from the feet to 4.4.
        g.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.6f, 4.4f}, engine::Vector2{0.0f, 2.2f});
        auto& greeting = g.AddComponent<GreetingsChar>();
        greeting.skeletonAnimation = &skeleton;
        greeting.characterType = kind.type;
        greeting.lightObject = &light;
        g.AddComponent<CharEventsHandler>().characterType = kind.type;
        chars.greetingsChars.push_back(&greeting);
    }

    // The bathed characters, all on one spot; their zones stay with the character, outside its picture.
    for (const Kind& kind : kinds) {
        auto& root = At(o, std::string("Bathed") + kind.name, CharPlace);
        // Scales rig and zones alike, so they stay aligned: a zone centre at height 3.3 lands 4.29
        // above the feet.
        root.GetTransform().SetLocalScale({CharScale, CharScale, 1.0f});
        auto& rig = root.CreateChild("Rig");
        auto& skeleton = AddRig(rig, RigName(kind.name), "Default", 10);
        if (skeleton.HasData()) {
            skeleton.Data().RequireAnimations(chars.charAnimationNames.All());
            skeleton.SetAnimation(0, chars.charAnimationNames.mudLoop1, true);
        }
        rig.AddComponent<CharEventsHandler>().characterType = kind.type;
        // Hidden at first, while the greeting figures are the ones on show.
        rig.SetActive(false);
        chars.skeletonAnimationMainChars.push_back({&skeleton, &rig, kind.type});
        // Each tool gets its own zones at the same places: foam for washing, tufts for combing.
        washing.charZones.emplace_back(kind.type, AddZones(root, "Wash", false));
        combing.charZones.emplace_back(kind.type, AddZones(root, "Comb", true));
    }
    return chars;
}

HandleItem& AddTool(engine::Scene& scene, engine::Canvas& canvas) {
    auto& o = scene.CreateObject("HandleItem");
    o.GetTransform().SetPosition(ToolHome);
    auto& tool = o.AddComponent<HandleItem>();
    tool.canvas = &canvas;
    tool.backCapsuleSprite = LoadSprite(Art + "TrayCapsule");
    tool.backCircleSprite = LoadSprite(Art + "TrayCircle");
    tool.washHandleSprite = LoadSprite(Art + "SpongeDragged");
    tool.renderBg = &MiniGameSceneKit::AddSprite(At(o, "Tray", {}), Art + "TrayCapsule", engine::SortingLayers::MiniGame, 1);
    // Paired with types by position, so the two arrays must keep the same order.
    const char* icons[5] = {"Sponge", "ShowerIcon", "Comb", "HairdryerIcon", "PajamasIcon"};
    const BathHandleItemType types[5] = {BathHandleItemType::Wash, BathHandleItemType::Shower, BathHandleItemType::Comb,
                                         BathHandleItemType::Hairdryer, BathHandleItemType::Pajamas};
    engine::Sprite highlight = LoadSprite(Art + "VariantHighlight");
    for (int t = 0; t < 5; ++t) {
        std::vector<engine::Sprite> sprites;
        // Three pictures per tool, numbered from 1: the third comb is Comb3 under the art folder.
        for (int v = 1; v <= 3; ++v) sprites.push_back(LoadSprite(Art + icons[t] + std::to_string(v)));
        tool.handleSprites.emplace_back(types[t], std::move(sprites));
        // The five tools share one highlight picture.
        tool.handleBackSprites.emplace_back(types[t], highlight);
    }
    for (int v = 0; v < 3; ++v) {
        auto& variant = At(o, "Variant" + std::to_string(v + 1), {0.0f, VariantSpacing * static_cast<float>(1 - v), 0.0f});
        HandleItemVariant record;
        record.zoneCollider = &variant.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.9f, 2.1f});
        record.zoneCollider->SetTrigger(true);
        auto& picture = At(variant, "Picture", {});
        // Starts with the sponges, the pictures of the first tool in the list.
        record.renderItem = &MiniGameSceneKit::AddSprite(picture, Art + "Sponge" + std::to_string(v + 1),
                                                         engine::SortingLayers::MiniGame, 3);
        // Under the picture, so the highlight hides with the tray while the tool is dragged.
        record.background = &MiniGameSceneKit::AddSprite(At(picture, "Highlight", {0.0f, 0.0f, 0.01f}),
                                                         Art + "VariantHighlight", engine::SortingLayers::MiniGame, 2);
        // The slot number becomes the zone, so HandleItemZone's values 0, 1 and 2 run from top to
        // bottom.
        record.handleItemZone = static_cast<HandleItemZone>(v);
        // Only the middle variant starts highlighted.
        record.background->GetGameObject().SetActive(v == 1);
        tool.zoneVariants.push_back(record);
    }
    auto& dragged = At(o, "Dragged", {0.0f, 0.0f, -0.1f});
    // Order 6 draws it over the tray at 1, the highlights at 2 and the pictures at 3.
    tool.itemMain = &MiniGameSceneKit::AddSprite(dragged, Art + "SpongeDragged", engine::SortingLayers::MiniGame, 6);
    dragged.SetActive(false);
    // Hidden until the soaping shows it: a shown, unblocked tool would take presses during the greeting.
    o.SetActive(false);
    return tool;
}

// The shower and hairdryer start hidden; the tools keep pointers to them and to the areas.
void AddWorkingTools(engine::Scene& scene, Washing& washing, Drying& drying, Dressing& dressing) {
    auto& showerObject = scene.CreateObject("Shower");
    showerObject.GetTransform().SetPosition({0.0f, 2.6f, -0.5f});
    auto& shower = showerObject.AddComponent<Shower>();
    shower.skeletonAnimation = &AddRig(showerObject, "bath_shower", "MiniGame", 8);
    showerObject.SetActive(false);
    washing.shower = &shower;
    // The halves meet at the character's centre line: x from -3.2 to 0 and from 0 to 3.2.
    washing.leftZoneCollider = &AddArea(scene, "ShowerLeftHalf", {-1.6f, 0.0f, 0.0f}, {3.2f, 10.8f});
    washing.rightZoneCollider = &AddArea(scene, "ShowerRightHalf", {1.6f, 0.0f, 0.0f}, {3.2f, 10.8f});

    auto& dryerObject = scene.CreateObject("Hairdryer");
    auto& hairdryer = dryerObject.AddComponent<Hairdryer>();
    hairdryer.skeletonAnimation = &AddRig(dryerObject, "bath_hairdryer", "MiniGame", 8);
    dryerObject.SetActive(false);
    drying.hairdryer = &hairdryer;
    // Spans heights -4.3 to 1.5, from the character's feet up. Drying and dressing share it, so
    // moving or resizing it changes both.
    auto& area = AddArea(scene, "CharArea", {0.0f, -1.4f, 0.0f}, {3.4f, 5.8f});
    drying.charCollider = &area;
    dressing.charCollider = &area;
}

engine::Image& AddImage(engine::GameObject& o, const std::string& key, engine::Vector2 size) {
    auto& image = o.AddComponent<engine::Image>();
    image.SetSize(size);
    image.SetSprite(LoadSprite(key));
    return image;
}

}  // namespace

void BathScene::Build(engine::Scene& scene, bool multipleCharacters) {
    MiniGameSceneKit::AddCamera(scene);
    AddBackdrop(scene);

    auto& toolsObject = scene.CreateObject("Tools");
    auto& washing = toolsObject.CreateChild("Washing").AddComponent<Washing>();
    auto& drying = toolsObject.CreateChild("Drying").AddComponent<Drying>();
    auto& combing = toolsObject.CreateChild("Combing").AddComponent<Combing>();
    auto& dressing = toolsObject.CreateChild("Dressing").AddComponent<Dressing>();
    AddCharacters(scene, multipleCharacters, washing, combing);
    AddWorkingTools(scene, washing, drying, dressing);

    // The game's interface shares the close button's canvas, so a press on any of it is not for the tool.
    auto& close = MiniGameSceneKit::AddCloseButton(scene);
    // Reached through the close button's parent, so that button must sit directly under the canvas
    // object.
    engine::GameObject& canvasObject = close.GetTransform().Parent()->GetGameObject();
    auto& canvas = *canvasObject.GetComponent<engine::Canvas>();

    auto& barObject = At(canvasObject, "BathProgressBar", {0.0f, 4.6f, 0.0f});
    auto& bar = barObject.AddComponent<BathProgressBar>();
    AddImage(barObject, Art + "ProgressFrame", {7.2f, 0.8f});
    // Smaller than the frame by 0.2 at each end and 0.15 above and below; the lower depth puts it
    // in front.
    auto& fill = AddImage(At(barObject, "Fill", {0.0f, 0.0f, -0.01f}), Art + "ProgressFill", {6.8f, 0.5f});
    // Makes the fill amount widen the bar sideways, starting empty.
    fill.SetFillMethod(engine::Image::Fill::Horizontal);
    fill.SetFillAmount(0.0f);
    bar.fillImage = &fill;
    barObject.SetActive(false);

    auto& buttonObject = At(canvasObject, "StartBathButton", {0.0f, -4.2f, 0.0f});
    auto& buttonImage = AddImage(buttonObject, Art + "StartButton", {3.0f, 1.5f});
    // Transparent as well as inactive, so activating the object alone does not make the button
    // visible.
    buttonImage.SetAlpha(0.0f);
    auto& button = buttonObject.AddComponent<StartBathButton>();
    button.buttonImage = &buttonImage;
    buttonObject.SetActive(false);

    auto& tool = AddTool(scene, canvas);
    // Found rather than passed; AddCamera has already run by now.
    tool.cameraMain = scene.FindObjectOfType<engine::Camera>(true);

    auto& curtainObject = scene.CreateObject("Curtain");
    curtainObject.GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    auto& curtain = curtainObject.AddComponent<Curtain>();
    curtain.skeletonAnimation = &AddRig(curtainObject, "bath_curtain", "MiniGame", 50);
    if (curtain.skeletonAnimation->HasData()) curtain.skeletonAnimation->SetAnimation(0, curtain.loopName, false);

    scene.CreateObject("BathLearning").AddComponent<BathLearning>();

    auto* camera = tool.cameraMain;
    auto& transition = MiniGameSceneKit::AddCurtain(scene);
    // Attached to the camera so it follows when the camera moves.
    if (camera) transition.GetTransform().SetParent(&camera->GetTransform(), true);
}

// Bath2 gives the scene with four characters; other values give the one with Pomsy alone.
engine::SceneDefinition BathScene::Definition(MiniGameNames game) {
    engine::SceneDefinition definition;
    bool multiple = game == MiniGameNames::Bath2;
    // Captured by value, since the builder may run after this function has returned.
    definition.build = [multiple](engine::Scene& scene) { Build(scene, multiple); };
    // Both installers bind the same scene pieces, so either fits what Build makes; they differ in
    // the life cycle.
    definition.install = multiple ? &Bath2Installer::InstallBindings : &BathInstaller::InstallBindings;
    return definition;
}

}  // namespace app::bath
