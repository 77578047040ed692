#include "Debugging/DeveloperTestScene.h"

#include <functional>
#include <string>

#include "Debugging/AudioServiceApiDebug.h"
#include "Debugging/DeveloperActionButton.h"
#include "Debugging/DeveloperButtonFactory.h"
#include "Debugging/DeveloperSlider.h"
#include "Debugging/HelpHandDebug.h"
#include "Debugging/LocalizationServiceApiDebug.h"
#include "Debugging/SimultaneousButtonsClickTest.h"
#include "Debugging/SliderText.h"
#include "Debugging/TestButtonScript.h"
#include "Debugging/TestTransition.h"
#include "Debugging/ViewsPlayerDebug.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"
#include "UI/Views/ViewsAnchorSetter.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"

namespace app {

namespace {

using Action = std::function<engine::Task<>()>;

// Columns right of the developer panel, which takes the left half.
engine::Vector3 Cell(int row, int column) {
    constexpr float Left = 0.2f + DeveloperButtonFactory::Width / 2;
    constexpr float Top = 5.4f - DeveloperButtonFactory::Height / 2 - 0.1f;
    return {Left + column * (DeveloperButtonFactory::Width + 0.1f), Top - row * (DeveloperButtonFactory::Height + 0.08f),
            0};
}

DeveloperActionButton& AddAction(engine::GameObject& parent, int row, int column, std::string_view caption,
                                 engine::Color color, Action action) {
    auto& button = DeveloperButtonFactory::Add<DeveloperActionButton>(parent, Cell(row, column), caption, color);
    button.action = std::move(action);
    return button;
}

// A call of a void method of an aid, as a click action; nothing once the aid is gone.
template <typename T>
Action Do(T& aid, void (T::*method)()) {
    engine::Ref<T> ref(aid);
    return [ref, method]() {
        if (T* target = ref.Get()) (target->*method)();
        return engine::CompletedTask();
    };
}

template <typename T>
Action Run(T& aid, engine::Task<> (T::*method)()) {
    engine::Ref<T> ref(aid);
    return [ref, method]() {
        T* target = ref.Get();
        return target ? (target->*method)() : engine::CompletedTask();
    };
}

// The button that starts the taps is itself a tap that used up its frame's action; the taps start a frame on.
engine::Task<> TestOnNextFrame(engine::Ref<SimultaneousButtonsClickTest> test) {
    co_await engine::NextFrame();
    if (SimultaneousButtonsClickTest* t = test.Get()) co_await t->Test();
}

engine::GameObject& Marker(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
    engine::GameObject& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition(at);
    auto& image = o.AddComponent<engine::Image>();
    image.SetSize({0.3f, 0.3f});
    image.SetColor(engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    return o;
}

void AddSoundControls(engine::GameObject& root) {
    const engine::Color color(0.2f, 0.5f, 0.55f, 0.9f);
    auto& audio = root.CreateChild("AudioServiceApiDebug").AddComponent<AudioServiceApiDebug>();
    // A looping sound, so pausing and muting can be heard.
    audio.loop = true;
    AddAction(root, 0, 0, "Play sound", color, Run(audio, &AudioServiceApiDebug::Play));
    AddAction(root, 1, 0, "Pause sound", color, Do(audio, &AudioServiceApiDebug::Pause));
    AddAction(root, 2, 0, "Resume sound", color, Do(audio, &AudioServiceApiDebug::UnPause));
    AddAction(root, 3, 0, "Mute channel", color, Do(audio, &AudioServiceApiDebug::MuteAll));
    AddAction(root, 4, 0, "Unmute channel", color, Do(audio, &AudioServiceApiDebug::UnmuteAll));
}

void AddViewAndLanguageControls(engine::GameObject& root) {
    const engine::Color color(0.65f, 0.45f, 0.2f, 0.9f);
    auto& views = root.CreateChild("ViewsPlayerDebug").AddComponent<ViewsPlayerDebug>();
    views.views = {ViewNames::RateUs, ViewNames::Language, ViewNames::EmailSend};
    AddAction(root, 0, 1, "Views sequence", color, Run(views, &ViewsPlayerDebug::PlayViewsSequence));
    AddAction(root, 1, 1, "Parental gate", color, Run(views, &ViewsPlayerDebug::TestParentalGate));
    int row = 2;
    for (Language language : AllValues<Language>()) {
        std::string name = std::string(ToString(language));
        auto& aid = root.CreateChild("LocalizationServiceApiDebug" + name).AddComponent<LocalizationServiceApiDebug>();
        aid.language = language;
        AddAction(root, row++, 1, "Language " + name, color, Do(aid, &LocalizationServiceApiDebug::ChangeLanguage));
    }
    auto& hand = root.CreateChild("HelpHandDebug").AddComponent<HelpHandDebug>();
    hand.parent = &Marker(root, "HandStart", Cell(1, 3)).GetTransform();
    hand.target = &Marker(root, "HandTarget", Cell(6, 3)).GetTransform();
    AddAction(root, row, 1, "Help hand", color, Run(hand, &HelpHandDebug::Play));
}

void AddGuardAndHapticControls(engine::GameObject& root) {
    const engine::Color color(0.35f, 0.55f, 0.3f, 0.9f);
    std::vector<engine::Ref<UIButton>> targets;
    for (const char* name : {"Target A", "Target B"}) {
        std::string line = std::string(name) + " acted";
        Action log = [line]() {
            engine::Log::Info(line);
            return engine::CompletedTask();
        };
        targets.emplace_back(&AddAction(root, 2 + static_cast<int>(targets.size()), 2, name, color, log));
    }
    struct Variant {
        const char* caption;
        int frameDelay;
    };
    int row = 0;
    for (Variant v : {Variant{"Taps same frame", 0}, Variant{"Taps frames apart", 5}}) {
        auto& test = root.CreateChild(std::string("SimultaneousButtonsClickTest ") + v.caption)
                         .AddComponent<SimultaneousButtonsClickTest>();
        test.buttons = targets;
        test.frameDelay = v.frameDelay;
        engine::Ref<SimultaneousButtonsClickTest> ref(test);
        AddAction(root, row++, 2, v.caption, color, [ref]() { return TestOnNextFrame(ref); });
    }
    DeveloperButtonFactory::Add<TestButtonScript>(root, Cell(4, 2), "Haptic", color);
}

// Over the curtain, so it can be opened again once the test has closed it.
void AddCurtainControls(engine::Scene& scene, Transition& curtain) {
    engine::GameObject& controls = scene.CreateObject("DeveloperCurtainControls");
    auto& canvas = controls.AddComponent<engine::Canvas>();
    canvas.SetSortingLayer("Curtain");
    canvas.SetSortingOrder(50);
    const engine::Color color(0.5f, 0.3f, 0.5f, 0.9f);
    engine::Ref<engine::GameObject> holder(controls);
    AddAction(controls, 5, 2, "Transition", color, [holder]() {
        if (engine::GameObject* parent = holder.Get()) {
            if (engine::Transform* old = parent->GetTransform().Find("TestTransition")) old->GetGameObject().Destroy();
            engine::SceneManager::ConstructionScope scope(parent->GetScene().Container());
            parent->CreateChild("TestTransition").AddComponent<TestTransition>();
        }
        return engine::CompletedTask();
    });
    engine::Ref<Transition> ref(curtain);
    AddAction(controls, 6, 2, "Curtain out", color, [ref]() {
        Transition* t = ref.Get();
        return t ? t->PlayOut() : engine::CompletedTask();
    });
}

void AddSlider(engine::GameObject& root) {
    engine::GameObject& bar = root.CreateChild("DeveloperSlider");
    engine::Vector3 left = Cell(8, 0), right = Cell(8, 1);
    bar.GetTransform().SetLocalPosition((left + right) * 0.5f);
    auto& track = bar.AddComponent<engine::Image>();
    float width = right.x - left.x + DeveloperButtonFactory::Width;
    track.SetSize({width, 0.2f});
    track.SetColor(engine::Color(0.85f, 0.85f, 0.85f, 0.9f));
    engine::GameObject& knob = bar.CreateChild("Handle");
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.SetSize({0.3f, 0.4f});
    knobImage.SetColor(engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
    engine::GameObject& valueObject = root.CreateChild("SliderText");
    valueObject.GetTransform().SetLocalPosition(Cell(8, 2));
    auto& label = valueObject.AddComponent<engine::TextLabel>("0", 32);
    label.SetSize({DeveloperButtonFactory::Width, DeveloperButtonFactory::Height});
    auto& text = valueObject.AddComponent<SliderText>();
    text.text = &label;
    auto& slider = bar.AddComponent<DeveloperSlider>();
    slider.width = width;
    slider.handle = &knob.GetTransform();
    engine::Ref<SliderText> shown(text);
    slider.onValueChanged = [shown](float value) {
        if (SliderText* t = shown.Get()) t->UpdateValue(value);
    };
    slider.SetValue(0.0f);
}

void Build(engine::Scene& scene) {
    engine::GameObject& eye = scene.CreateObject("DeveloperTestCamera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.4f);
    camera.SetBackgroundColor(engine::Color(0.15f, 0.15f, 0.2f, 1.0f));

    scene.CreateObject("ViewsAnchor").AddComponent<ViewsAnchorSetter>();
    Transition& curtain = MiniGameSceneKit::AddCurtain(scene);

    engine::GameObject& root = scene.CreateObject("DeveloperTests");
    root.AddComponent<engine::Canvas>();
    AddSoundControls(root);
    AddViewAndLanguageControls(root);
    AddGuardAndHapticControls(root);
    AddSlider(root);
    AddCurtainControls(scene, curtain);
}

void Install(engine::Scene& scene, engine::DiContainer& container) {
    if (engine::GameObject* o = scene.Find("Transition")) {
        if (auto* curtain = o->GetComponent<Transition>()) container.BindInstance(*curtain);
    }
}

}  // namespace

engine::SceneDefinition DeveloperTestScene::Definition() { return engine::SceneDefinition{Build, Install}; }

void DeveloperTestScene::Register(engine::SceneCatalog& catalog) { catalog.Register(Name, Definition()); }

}  // namespace app
