/*
 * Builds a bedtime screen in code as a tree of objects under the screen object, then wires its
 * parts together by pointer. Build goes from the character to the book, which hides it, then to
 * the tale, which drives the book, and last to the player, whose controls are handed to the tale.
 * The small helpers above it each make one object with its picture or animator. Install is a
 * separate step that hands finished tales to the container.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/BedtimeScreenContent.h"

#include <memory>
#include <string>

#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleHood.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleMuteButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePauseButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePig.h"
#include "MainMapMenu/Screens/AudioTaleScreen/NightFribo.h"
#include "MainMapMenu/Screens/AudioTaleScreen/NightPomsy.h"
#include "MainMapMenu/Screens/AudioTaleScreen/NightScreen.h"
#include "MainMapMenu/Screens/AudioTaleScreen/PlayAudioTaleButton.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MainMap/Bedtime/";

// Where things sit on the screen; the map's arrows keep the middle of the left and right edges.
constexpr engine::Vector3 CharacterAt{3.5f, -1.0f, 0.0f};
// The book is 4 high and drawn at half scale here, so its lower edge is at -3 - 1 = -4, level with
// the character's feet at -1 - 3 = -4.
constexpr engine::Vector3 ClosedBookAt{-3.5f, -3.0f, 0.0f};
constexpr float ClosedBookScale = 0.5f;
// The open pages are 4.6 high, so they end at 0.7 - 2.3 = -1.6, clear of the player's progress
// track, whose top is at -3.7 + 0.85 + 0.15 = -2.7.
constexpr engine::Vector3 OpenedBookAt{0.0f, 0.7f, 0.0f};
constexpr engine::Vector3 PlayerAt{0.0f, -3.7f, 0.0f};

// A picture that takes no taps, so the map's groups under it keep theirs.
engine::Image& AddImage(engine::GameObject& object, const std::string& key, engine::Vector2 size, int layer,
                        int order, engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto& image = object.AddComponent<engine::Image>();
    // Off by default; callers that make something tappable turn it back on through the returned
    // image.
    image.SetRaycastTarget(false);
    image.SetSprite(MiniGameSceneKit::LoadSprite(Art + key));
    image.SetSize(size);
    image.SetPivot(pivot);
    image.SetSortingLayer(layer);
    image.SetSortingOrder(order);
    return image;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

engine::Animator& AddAnimator(engine::GameObject& object, const std::string& rig) {
    auto& animator = object.AddComponent<engine::Animator>();
    // When no controller loads, the animator stays without one. The book then skips its triggers
    // but still opens and closes by its timings.
    if (auto controller = MiniGameSceneKit::LoadAnimator(rig)) animator.SetController(std::move(controller));
    return animator;
}

// The tale decides the art, the behaviour type and the rig together. Any value other than Hood
// gives Fribo.
NightCharacter& AddCharacter(engine::GameObject& screen, BedtimeTale tale) {
    const bool pomsy = tale == BedtimeTale::Hood;
    const std::string name = pomsy ? "NightPomsy" : "NightFribo";
    auto& object = Child(screen, name.c_str(), CharacterAt);
    // The body stands on its feet, so the stretch grows it upwards.
    auto& body = Child(object, "CharacterBody", {0.0f, -3.0f, 0.0f});
    AddImage(body, name, {5.0f, 6.0f}, engine::SortingLayers::Default, 20, {0.5f, 0.0f});
    auto& yawn = Child(body, "CharacterYawn", pomsy ? engine::Vector3{0.0f, 3.25f, 0.0f} : engine::Vector3{0.0f, 3.3f, 0.0f});
    // Drawn one order above the body and fully see-through at the start.
    AddImage(yawn, name + "Yawn", {1.0f, 0.9f}, engine::SortingLayers::Default, 21).SetAlpha(0.0f);
    // The cast gives both branches a common type; the result refers to the component itself, not
    // to a copy.
    NightCharacter& character =
        pomsy ? static_cast<NightCharacter&>(object.AddComponent<NightPomsy>()) : object.AddComponent<NightFribo>();
    character.animator = &AddAnimator(object, pomsy ? "bedtime_pomsy" : "bedtime_fribo");
    return character;
}

AudioTaleBook& AddBook(engine::GameObject& screen, NightScreen& nightScreen, NightCharacter& character) {
    auto& closedAnchor = Child(screen, "ClosedBookAnchor", ClosedBookAt);
    // The anchor and the book start with the same place and scale, so closing brings the book back
    // exactly to where it began.
    closedAnchor.GetTransform().SetLocalScale({ClosedBookScale, ClosedBookScale, 1.0f});
    auto& openedAnchor = Child(screen, "OpenedBookAnchor", OpenedBookAt);

    auto& object = Child(screen, "TaleBook", ClosedBookAt);
    object.GetTransform().SetLocalScale({ClosedBookScale, ClosedBookScale, 1.0f});
    // The cover is the book's only picture that takes taps; the pages and story pictures above it
    // keep theirs off.
    AddImage(object, "BookClosed", {5.0f, 4.0f}, engine::SortingLayers::Default, 30).SetRaycastTarget(true);
    auto& pages = Child(object, "BookPages", {});
    // Orders 30, 31 and 32 stack cover, pages and story pictures. The last two start see-through.
    AddImage(pages, "BookOpen", {7.2f, 4.6f}, engine::SortingLayers::Default, 31).SetAlpha(0.0f);
    // These names match the book's default story triggers.
    for (const char* picture : {"Wolf1", "Wolf2", "Redhood"}) {
        auto& o = Child(pages, (std::string("Picture") + picture).c_str(), {1.8f, 0.05f, 0.0f});
        AddImage(o, std::string("Story") + picture, {3.0f, 3.0f}, engine::SortingLayers::Default, 32).SetAlpha(0.0f);
    }

    auto& book = object.AddComponent<AudioTaleBook>();
    book.animator = &AddAnimator(object, "bedtime_book");
    book.openingDuration = 0.8f;
    book.closingDuration = 0.6f;
    book.openedAnchor = &openedAnchor.GetTransform();
    book.closedAnchor = &closedAnchor.GetTransform();
    // Hiding this one object takes the body and the yawn with it, as they are its children.
    book.objectsForHide = {&character.GetGameObject()};
    // Besides telling the book when to take taps, this supplies the life cycle to hold, because
    // screenLifeCycle is left unset.
    book.nightScreen = &nightScreen;
    return book;
}

// Puts the image on before the button, on the same object, so callers can fetch it with
// GetComponent. Order 10 keeps buttons above the progress track (0) and its fill (1).
template <typename TButton>
TButton& AddButton(engine::GameObject& player, const char* name, engine::Vector3 at, const std::string& key, float size) {
    auto& object = Child(player, name, at);
    AddImage(object, key, {size, size}, engine::SortingLayers::UI, 10).SetRaycastTarget(true);
    return object.AddComponent<TButton>();
}

void AddPlayer(engine::GameObject& screen, AudioTaleBase& tale) {
    auto& player = Child(screen, "AudioTalePlayer", PlayerAt);
    // The player is not a child of the tale's object, so without this the tale would grow and
    // shrink its own object instead.
    tale.player = &player.GetTransform();

    auto& track = Child(player, "TaleProgressTrack", {0.0f, 0.85f, 0.0f});
    AddImage(track, "ProgressTrack", {9.0f, 0.3f}, engine::SortingLayers::UI, 0);
    // The fill's pivot is its left edge, so placing the bar at -4.5 makes a full line run from
    // -4.5 to 4.5, right over the centred track. Scaling the line keeps its left end in place.
    auto& barObject = Child(player, "TaleProgressBar", {-4.5f, 0.85f, 0.0f});
    auto& line = Child(barObject, "TaleProgressLine", {});
    AddImage(line, "ProgressFill", {9.0f, 0.3f}, engine::SortingLayers::UI, 1, {0.0f, 0.5f});
    auto& bar = barObject.AddComponent<MeshProgressBar>();
    bar.progressLineAnchor = engine::Ref<engine::GameObject>(&line);
    tale.progressBar = &bar;

    // The button row sits at -3.7 - 0.3 = -4.0 on the screen. The largest button, 1.5 high,
    // reaches down to -4.75, inside the lower edge at -5.4.
    constexpr float row = -0.3f;
    auto& back = AddButton<AudioTalePauseButton>(player, "TaleBackButton", {-6.6f, row, 0.0f}, "ButtonBack", 1.3f);
    back.image = back.GetGameObject().GetComponent<engine::Image>();
    tale.backButton = &back;
    tale.rewindButton = &AddButton<UIButton>(player, "TaleRewindButton", {-2.1f, row, 0.0f}, "ButtonRewind", 1.2f);
    auto& play = AddButton<PlayAudioTaleButton>(player, "TalePlayButton", {0.0f, row, 0.0f}, "ButtonPause", 1.5f);
    play.renderer = play.GetGameObject().GetComponent<engine::Image>();
    play.pause = MiniGameSceneKit::LoadSprite(Art + "ButtonPause");
    play.play = MiniGameSceneKit::LoadSprite(Art + "ButtonPlay");
    tale.playButton = &play;
    tale.fastForwardButton = &AddButton<UIButton>(player, "TaleForwardButton", {2.1f, row, 0.0f}, "ButtonForward", 1.2f);
    auto& music = AddButton<AudioTaleMuteButton>(player, "TaleMusicButton", {6.6f, row, 0.0f}, "MusicOn", 1.3f);
    music.spriteRenderer = music.GetGameObject().GetComponent<engine::Image>();
    music.toggleOn = MiniGameSceneKit::LoadSprite(Art + "MusicOn");
    music.toggleOff = MiniGameSceneKit::LoadSprite(Art + "MusicOff");
    // Wired both ways: the button toggles music through the tale, and the tale holds the button.
    music.audioTale = &tale;
    tale.muteButton = &music;
}

}  // namespace

MenuScreen& BedtimeScreenContent::Build(engine::GameObject& screenObject, BedtimeTale tale) {
    auto& screen = screenObject.AddComponent<NightScreen>();
    screen.isDarkScreen = true;
    NightCharacter& character = AddCharacter(screenObject, tale);
    // Holds whichever character was built, Fribo included.
    screen.pomsy = &character;
    AudioTaleBook& book = AddBook(screenObject, screen, character);
    auto& taleObject = screenObject.CreateChild(tale == BedtimeTale::Hood ? "AudioTaleHood" : "AudioTalePig");
    AudioTaleBase& audioTale = tale == BedtimeTale::Hood ? static_cast<AudioTaleBase&>(taleObject.AddComponent<AudioTaleHood>())
                                                         : taleObject.AddComponent<AudioTalePig>();
    // The tale needs its book before it is initialized, since the book's OnOpened is what starts
    // it.
    audioTale.book = &book;
    AddPlayer(screenObject, audioTale);
    return screen;
}

void BedtimeScreenContent::Install(engine::Scene& scene, engine::DiContainer& container) {
    // Looks the tales up in the scene, so they must have been built by now. A tale that is not
    // found is skipped and the other is still bound.
    if (auto* pig = scene.FindObjectOfType<AudioTalePig>(true)) container.BindInterfacesAndSelf(*pig);
    if (auto* hood = scene.FindObjectOfType<AudioTaleHood>(true)) container.BindInterfacesAndSelf(*hood);
}

}  // namespace app
