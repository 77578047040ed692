/*
 * Assembles the scene in code: Build creates the objects and wires them together by pointers,
 * while the helpers supply picture pairs, parallax lines and templates. What is needed more than
 * once (line blocks, gifts, rockets, obstacles) is described by a function that takes a parent and
 * builds one copy under it, with the loaded animator controllers shared between copies. The order
 * in Build matters where one object is handed to another: the obstacles' parent and the runner
 * exist before the factory that points to them, and the blur before the tutorial.
 */
#include "MiniGames/RaspberryTreasure/RunnerScene.h"

#include <filesystem>
#include <memory>

#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/BackGroundLine.h"
#include "MiniGames/RaspberryTreasure/BackgroundElement.h"
#include "MiniGames/RaspberryTreasure/BackgroundLineContent.h"
#include "MiniGames/RaspberryTreasure/BackgroundSkeleton.h"
#include "MiniGames/RaspberryTreasure/GiftIconTemplate.h"
#include "MiniGames/RaspberryTreasure/GiftRig.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstacleRig.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLearning.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureRocketEventsHandler.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/RandomEnabler.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "MiniGames/RaspberryTreasure/RocketRig.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "MiniGames/RaspberryTreasure/RunnerBoostState.h"
#include "MiniGames/RaspberryTreasure/RunnerCrashState.h"
#include "MiniGames/RaspberryTreasure/RunnerInvulnerableState.h"
#include "MiniGames/RaspberryTreasure/RunnerJumpState.h"
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"
#include "MiniGames/RaspberryTreasure/RunnerRig.h"
#include "Services/Audio/BackgroundMusic.h"
#include "MiniGames/RaspberryTreasure/HelpHandRunner.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {
namespace {

const std::string Art = "MiniGames/RaspberryTreasure/";

// Returns the object it has placed, so creating and placing fit in one expression. The position is
// local to the parent.
engine::GameObject& At(engine::GameObject& object, engine::Vector3 p) {
    object.GetTransform().SetLocalPosition(p);
    return object;
}

BackgroundElement& DayNight(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int layer,
                            int order, bool needFadeFirst, float swayRoot = 0.0f) {
    auto& object = At(parent.CreateChild(name), at);
    auto& element = object.AddComponent<BackgroundElement>();
    // An animated piece turns about its foot: its pictures hang from a pivot there.
    auto& pictures = swayRoot == 0.0f ? object : At(object.CreateChild("Sway"), {0.0f, -swayRoot, 0.0f});
    // The pivot's offset and this one cancel out. With a `swayRoot` of 1.0 the pivot lies at y -1
    // and the pictures at +1 from it, so at rest they stand where they would without a pivot, but
    // turn about a point one unit below their centre.
    engine::Vector3 up{0.0f, swayRoot, 0.0f};
    element.daySprite = &MiniGameSceneKit::AddSprite(At(pictures.CreateChild("Day"), up), Art + name, layer, order);
    // The night picture lies one order above the day picture and starts fully transparent, so
    // raising its alpha covers the day look. Each pair therefore takes two orders, which is why
    // Line doubles its own: the pieces of the three lines use 0 and 1, 2 and 3, 4 and 5.
    element.nightSprite =
        &MiniGameSceneKit::AddSprite(At(pictures.CreateChild("Night"), up), Art + name + "Night", layer, order + 1);
    element.nightSprite->SetAlpha(0.0f);
    element.needFadeFirst = needFadeFirst;
    return element;
}

// Decorations in front of a block's pieces, each shown or not at random when the block is made.
void Decorations(engine::GameObject& block, BackgroundLineContent& content, float left, float width, int count,
                 float y, int order) {
    static const char* const kinds[] = {"Flowers", "Mushrooms"};
    for (int i = 0; i < count; ++i) {
        // `left` is the centre of the first piece, and the alternating offset keeps the
        // decorations off the piece centres. For the bushes (left -9.6, width 4.8) the first three
        // stand at x -10.9, -3.7 and -1.3.
        float x = left + width * static_cast<float>(i) + (i % 2 == 0 ? -1.3f : 1.1f);
        auto& spot = At(block.CreateChild("DecorationSpot" + std::to_string(i)), {x, y, -0.05f});
        auto& decoration = DayNight(spot, kinds[i % 2], {}, engine::SortingLayers::Background, order, true);
        // The enabler sits on the spot and targets the child, so hiding the decoration leaves the
        // enabler's own object active.
        spot.AddComponent<RandomEnabler>().target = &decoration.GetGameObject();
        // Decorations join the same list as the pieces, so whatever goes through the block's
        // elements reaches both.
        content.backgroundElements.push_back(&decoration);
    }
}

// One line: a block of `count` pieces `width` apart, and its copy made at Setup. The pieces of an animated
// line (with a `swayRoot`) sway by `animator` and have decorations in front.
BackGroundLine& Line(engine::GameObject& parent, const std::string& piece, float y, float width, int count,
                     float speed, bool isBoost, int order,
                     std::shared_ptr<const engine::AnimatorController> animator = nullptr, float swayRoot = 0.0f) {
    // A higher order also brings the line nearer: z is 0.5 for the hills, 0.4 for the bushes and
    // 0.3 for the road.
    auto& object = At(parent.CreateChild(piece + "Line"), {0.0f, 0.0f, 0.5f - 0.1f * static_cast<float>(order)});
    auto& line = object.AddComponent<BackGroundLine>();
    // The width of one whole block: 28.8 units for the hills (3 pieces of 9.6) and 24 for the
    // bushes and the road (5 of 4.8).
    line.size = {width * static_cast<float>(count), 0.0f, 0.0f};
    line.speed = speed;
    line.isBoost = isBoost;
    bool animated = swayRoot != 0.0f;
    // Everything is captured by value because the function is stored in the line and called again
    // after Line has returned, when references to the parameters would dangle.
    line.contentTemplate = [piece, y, width, count, order, animator, swayRoot,
                            animated](engine::GameObject& owner) -> BackgroundLineContent& {
        auto& block = owner.CreateChild(piece + "Block");
        auto& content = block.AddComponent<BackgroundLineContent>();
        // Centres the block on its owner. Three hills of 9.6 give left = -9.6, so the pieces stand
        // at -9.6, 0 and 9.6.
        float left = -width * static_cast<float>(count - 1) / 2.0f;
        for (int i = 0; i < count; ++i) {
            engine::Vector3 at{left + width * static_cast<float>(i), y, 0.0f};
            auto& element =
                DayNight(block, piece, at, engine::SortingLayers::Background, order * 2, order > 0, swayRoot);
            content.backgroundElements.push_back(&element);
            if (animated) {
                auto& sway = element.GetGameObject().AddComponent<BackgroundSkeleton>();
                sway.animator = &element.GetGameObject().AddComponent<engine::Animator>();
                if (animator) sway.animator->SetController(animator);
                content.backgroundSkeletons.push_back(&sway);
            }
        }
        // The height is taken from the pieces' foot, not their centre: for the bushes -1.6 - 1.0 +
        // 0.35 = -2.25. The order is one above the pieces' day pictures.
        if (animated) Decorations(block, content, left, width, count, y - swayRoot + 0.35f, order * 2 + 1);
        return content;
    };
    // The first block comes from the same template as the later copy, so the two match in layout
    // and differ only in which decorations show. The template must be assigned before this call.
    line.content = &line.contentTemplate(object);
    return line;
}

// The pick-ups and obstacles are made many times over (the pools); each template loads its animator once.
ObstaclesFactory::GiftTemplate GiftTemplate() {
    // The load sits in the capture, so it runs when the template is made; each call then only
    // passes the shared controller on.
    return [controller = MiniGameSceneKit::LoadAnimator(GiftRig::AnimatorName)](
               engine::GameObject& parent) -> RaspberryTreasureGift& {
        auto& object = parent.CreateChild("Gift");
        object.SetTag(RaspberryTreasureTags::Gifts);
        object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.7f, 0.7f}).SetTrigger(true);
        auto& gift = object.AddComponent<RaspberryTreasureGift>();
        GiftRig::Add(gift, controller);
        return gift;
    };
}

ObstaclesFactory::RocketTemplate RocketTemplate() {
    return [controller = MiniGameSceneKit::LoadAnimator(RocketRig::AnimatorName)](
               engine::GameObject& parent) -> RocketBooster& {
        auto& object = parent.CreateChild("Rocket");
        object.SetTag(RaspberryTreasureTags::Rocket);
        object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.8f, 0.8f}).SetTrigger(true);
        auto& rocket = object.AddComponent<RocketBooster>();
        rocket.animator = &RocketRig::Add(object, controller);
        rocket.raspberryTreasureRocketEventsHandler = &object.AddComponent<RaspberryTreasureRocketEventsHandler>();
        return rocket;
    };
}

ObstaclesFactory::ObstacleTemplate ObstacleTemplate(const std::string& art,
                                                    std::shared_ptr<const engine::AnimatorController> controller) {
    // `art` is copied into the function because the factory keeps the template beyond this call.
    return [art, controller](engine::GameObject& parent) -> Obstacle& {
        auto& object = parent.CreateChild(art);
        object.SetTag(RaspberryTreasureTags::Obstacles);
        // Raised by half its height, the box spans y 0 to 1 above the object's origin, so the
        // origin is the obstacle's foot on the road.
        object.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 1.0f}, engine::Vector2{0.0f, 0.5f})
            .SetTrigger(true);
        auto& obstacle = object.AddComponent<Obstacle>();
        obstacle.animator = &ObstacleRig::Add(object, art, controller);
        // The first two anchors are for gifts reached by jumping: 2.0 is above the runner's box on
        // the ground, which ends at about 0.87. The road anchor at 0.4 is within reach while
        // running, and its negative x puts it on the side that meets the runner first, as
        // obstacles travel from right to left.
        obstacle.giftAnchor = &At(object.CreateChild("GiftAnchor"), {0.0f, 2.0f, 0.0f});
        obstacle.giftSecondAnchor = &At(object.CreateChild("GiftSecondAnchor"), {0.9f, 2.0f, 0.0f});
        obstacle.roadGiftAnchor = &At(object.CreateChild("RoadGiftAnchor"), {-1.6f, 0.4f, 0.0f});
        return obstacle;
    };
}

}  // namespace

void RunnerScene::Build(engine::Scene& scene, const RunnerSceneData& data) {
    MiniGameSceneKit::AddCamera(scene);

    auto& backgroundObject = scene.CreateObject("Background");
    auto& background = backgroundObject.AddComponent<ParallaxBackground>();
    // Its pair takes orders -2 and -1, just below the hills at 0 and 1.
    background.skyElement = &DayNight(backgroundObject, "Sky", {0.0f, 0.0f, 1.0f}, engine::SortingLayers::Background,
                                      -2, true);
    // The lines go from far to near with rising speeds (0.6, 1.6, 4.0), which gives the sense of
    // depth. Only the bushes pass a `swayRoot`, so they alone sway and get decorations; only the
    // road is marked `isBoost`.
    background.lines.push_back(&Line(backgroundObject, "Hills", 0.4f, 9.6f, 3, 0.6f, false, 0));
    background.lines.push_back(&Line(backgroundObject, "Bushes", -1.6f, 4.8f, 5, 1.6f, false, 1,
                                     MiniGameSceneKit::LoadAnimator("bushes"), 1.0f));
    background.lines.push_back(&Line(backgroundObject, "Road", -4.3f, 4.8f, 5, 4.0f, true, 2));

    // Heights below this object are measured from the road, while x matches the scene's because
    // the object stands at x 0.
    auto& world = At(scene.CreateObject("World"), {0.0f, RoadY, 0.0f});
    // The pool waits off screen at the start: its obstacles rest at local zero, and the markers share its frame.
    auto& obstacles = At(world.CreateChild("Obstacles"), {StartX, 0.0f, 0.0f});
    auto& moverObject = world.CreateChild("ObstaclesMover");
    auto& mover = moverObject.AddComponent<ObstaclesMover>();
    mover.startAnchor = &At(obstacles.CreateChild("StartAnchor"), {});
    // Relative to the obstacles' parent at 10.5, so the value is -10.5 - 10.5 = -21, which lands
    // at x -10.5 in the world.
    mover.finishAnchor = &At(obstacles.CreateChild("FinishAnchor"), {FinishX - StartX, 0.0f, 0.0f});

    auto& runnerObject = At(world.CreateChild("Runner"), {RunnerStartX, Runner::GroundY, 0.0f});
    runnerObject.SetTag(RaspberryTreasureTags::Runner);
    // The box rises 1.2 units from the runner's feet. It is not a trigger itself; the gifts, the
    // rocket, the obstacles and the tutorial zone are, so meeting them is reported without
    // anything being pushed.
    runnerObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.8f, 1.2f}, engine::Vector2{0.0f, 0.6f});
    auto& runner = runnerObject.AddComponent<Runner>();
    auto controller = MiniGameSceneKit::LoadAnimator(RunnerRig::AnimatorName);
    runner.animator = &RunnerRig::Add(runnerObject, data.character, data.tailRoot, std::move(controller));
    runner.crashState = &runnerObject.AddComponent<RunnerCrashState>();
    runner.moveState = &runnerObject.AddComponent<RunnerMoveState>();
    runner.jumpState = &runnerObject.AddComponent<RunnerJumpState>();
    runner.invulnerableState = &runnerObject.AddComponent<RunnerInvulnerableState>();
    runner.boostState = &runnerObject.AddComponent<RunnerBoostState>();
    // The crash, move, jump and boost states reach the runner through this pointer as soon as they
    // play, so it is set while the scene is still being built.
    runner.crashState->runner = runner.moveState->runner = runner.jumpState->runner = &runner;
    runner.invulnerableState->runner = runner.boostState->runner = &runner;
    // Replaces the state's default of 2.4. The value is the local height the runner's feet reach,
    // so at the top they are 0.6 above an obstacle's box, which ends at 1.0.
    runner.jumpState->jumpForce = 1.6f;
    runner.jumpState->jumpDuration = 1.2f;
    auto& ride = runnerObject.AddComponent<BackgroundMusic>();
    // The sound must not start with the scene, since the runner starts it in Setup.
    ride.playOnStart = false;
    runner.rideSound = &ride;
    // A tap on the close button is not a jump: it sits on the canvas the runner hit-tests, hidden until the
    // runner has slid in.
    auto& close = MiniGameSceneKit::AddCloseButton(scene);
    // The canvas is found as the button's parent. Only the button is deactivated below, so the
    // canvas itself stays active for hit tests.
    runner.canvas = &close.GetTransform().Parent()->GetGameObject();
    runner.closeMiniGameButton = &close.GetGameObject();
    runner.closeMiniGameButton->SetActive(false);

    auto& music = scene.CreateObject("Music").AddComponent<BackgroundMusic>();
    music.clip = AudioName::RaspberryTreasureBg;
    music.source = SoundSource::MiniGame;
    runner.backgroundMusic = &music;

    auto& factoryObject = world.CreateChild("ObstaclesFactory");
    auto& factory = factoryObject.AddComponent<ObstaclesFactory>();
    factory.runner = &runner;
    factory.obstaclesParent = &obstacles;
    // Loaded once outside the loop, so both obstacle kinds share one controller. The templates
    // keep the order of `data.obstacles`.
    auto obstacleAnimator = MiniGameSceneKit::LoadAnimator(ObstacleRig::AnimatorName);
    for (const auto& art : data.obstacles) factory.obstacleTemplates.push_back(ObstacleTemplate(art, obstacleAnimator));
    factory.giftTemplate = GiftTemplate();
    factory.rocketTemplate = RocketTemplate();

    auto& barObject = At(scene.CreateObject("GiftsProgressBar"), {0.0f, 4.5f, -0.5f});
    auto& bar = barObject.AddComponent<GiftsProgressBar>();
    // Both icon templates are made from this one loaded rig and differ only in the number passed.
    auto rig = GiftIconTemplate::LoadRig();
    bar.iconTemplate1 = GiftIconTemplate::Make(rig, 1);
    bar.iconTemplate2 = GiftIconTemplate::Make(rig, 2);

    auto& blurObject = scene.CreateObject("Blur");
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    // Order -1 draws the overlay beneath the character's pictures, which use order 4 in the same
    // layer. With the scale above it covers 19.84 by 11.2 units (31 and 17.5 times 0.64).
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::MiniGame, -1);
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    // The overlay is both transparent and inactive at first, so showing it takes activating the
    // object as well as raising the alpha.
    blurObject.SetActive(false);

    // The zone meets the obstacle while it is still far enough ahead to be jumped over.
    auto& learningObject = At(world.CreateChild("RaspberryTreasureLearning"), {-1.6f, 0.0f, 0.0f});
    // The zone spans x -1.8 to -1.4 and reaches 6 units up from the road. An obstacle's box is
    // half a unit wide on each side, so it touches the zone with its centre at about -0.9, when
    // its front edge is still 1.7 units from the front of a runner standing at -3.5.
    learningObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.4f, 6.0f}, engine::Vector2{0.0f, 3.0f})
        .SetTrigger(true);
    auto& learning = learningObject.AddComponent<RaspberryTreasureLearning>();
    learning.blur = &blur;

    // Stands above the runner's resting place at x -3.5, and nearer than the character by its z of
    // -1.
    auto& hintObject = At(world.CreateChild("HelpHandRunner"), {-3.5f, 1.2f, -1.0f});
    auto& hint = hintObject.AddComponent<HelpHandRunner>();
    // The anchor hangs from the world, not from the hint, so moving the hint object leaves it in
    // place, two units ahead of the runner's resting place.
    hint.handAnchor = &At(world.CreateChild("HandAnchor"), {-1.5f, 0.0f, -1.0f});

    MiniGameSceneKit::AddCurtain(scene);
}

}  // namespace app
