#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/EngineLocalization.h"
#include "Platform/MemoryPreferenceStore.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "Services/Audio/AudioService.h"
#include "Services/Language/LanguageService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/ViewService.h"
#include "app/Fakes/ViewWatch.h"
#include "UI/Views/ViewsAnchor.h"
#include "app/Audio/AudioFixture.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

namespace app::testing {

// A project container with the view service, a views anchor in a test scene, the button's services, the
// UI language over the built tables and a seeded random generator. Each test binds the views it shows and
// registers their templates.
struct ViewsFixture : ::testing::Test, ViewWatch {
    // The project scope outlives the runtime, as in the app: showings still pending at the end unwind into it.
    engine::DiContainer container;
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
    FakeLanguage soundLanguage;
    FakeSoundLoader soundLoader;
    SoundClipsFactory soundFactory{soundLanguage, soundLoader};
    AudioService audio{soundFactory};
    MemoryPreferenceStore preferences;
    PreferencesSaveLoadService saves{preferences};
    FakeTextResources texts;
    FakeDevice device;
    EngineLocalization localization{std::filesystem::path(BERRYLAND_CONTENT_DIR) / "i18n"};
    LanguageService language = MakeLanguage();
    SeededRandomGenerator random{20240611};

    LanguageService MakeLanguage() {
        texts.texts["CountryLanguageMapping"] = R"({"countries": []})";
        return LanguageService(saves, texts, device, localization);
    }

    ViewsFixture() {
        soundLoader.lengths = {{"SwipeButton", 0.2}, {"CartoonWin", 1.0}};
        soundFactory.Initialize();
        language.Initialize();
        container.BindInstance(audio);
        container.BindSingle<SimultaneousActionsDisabler>();
        container.BindInstance(language);
        container.BindInstance<ILocalization>(localization);
        container.BindInstance<IDevice>(device);
        container.BindInstance<IRandomGenerator>(random);
        container.BindSingle<ViewsAnchor>();
        container.BindSingle<ViewService>();
        container.Resolve<ViewsAnchor>().SetAnchor(scene.CreateObject("Anchor").GetTransform());
    }

    engine::TemplateCatalog& Catalog() { return engine::TemplateCatalog::Current(); }

    ViewService& Service() { return Watch(container.Resolve<ViewService>()); }

    template <typename TView>
    std::vector<TView*> LiveViews() {
        return ViewWatch::LiveViews<TView>(scene);
    }
    template <typename TView>
    TView* LiveView() {
        return ViewWatch::LiveView<TView>(scene);
    }
    template <typename TView>
    TView& WaitForView() {
        TView* view = ViewWatch::WaitForView<TView>(host, scene);
        if (!view) throw std::runtime_error("the view did not open");
        return *view;
    }

    // A press and a release in place, then enough frames for the one-action guard to let the next tap by.
    void Tap(UIButton& button) {
        engine::PointerEventData data;
        data.position = {960, 540};
        button.OnPointerDown(data);
        button.OnPointerUp(data);
        host.RunFrames(4);
    }
};

}  // namespace app::testing
