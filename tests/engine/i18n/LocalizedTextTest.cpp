/*
 * Follows a localised label through its life in a scene: it gets its text on loading, changes with
 * the language, and stops listening when the scene goes. The fixture writes two tables, binds the
 * Localization in a project container and registers the scenes; the test then loads them by name
 * and runs a frame to complete the load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/di/DiContainer.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A scene loaded through the catalog, so the component gets its Localization the way the app's do.
struct LocalizedTextTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("berryland-localized-" + std::to_string(::getpid()));
    TestHost host;
    DiContainer project;
    std::unique_ptr<Localization> loc;

    LocalizedTextTest() {
        fs::create_directories(dir);
        std::ofstream(dir / "en.json") << R"({"play": "Play", "close": "Close"})";
        std::ofstream(dir / "uk.json") << R"({"play": "Грати", "close": "Закрити"})";
        loc = std::make_unique<Localization>(dir);
        loc->SetLanguage("en");
        // Bound by reference, so the fixture goes on owning it.
        project.BindInstance(*loc);
        // Must be set before a scene is loaded, as this is where its components get their
        // Localization from.
        SceneManager::Current().SetProjectContainer(&project);
        // The two objects add their components in opposite orders, since the text has to reach the
        // label either way. The second one is also switched off, to show that inactive labels are
        // kept up to date.
        SceneCatalog::Current().Register("Menu", {[](Scene& s) {
                                                      GameObject& o = s.CreateObject("title");
                                                      o.AddComponent<LocalizedText>("play");
                                                      o.AddComponent<TextLabel>();
                                                      GameObject& hidden = s.CreateObject("hidden");
                                                      hidden.AddComponent<TextLabel>();
                                                      hidden.AddComponent<LocalizedText>("close");
                                                      hidden.SetActive(false);
                                                  },
                                                  nullptr});
        SceneCatalog::Current().Register("Empty", {nullptr, nullptr});
    }
    ~LocalizedTextTest() override {
        // The container is a member and dies after this body, so the scene manager must let go of
        // its pointer first.
        SceneManager::Current().SetProjectContainer(nullptr);
        fs::remove_all(dir);
    }
    const std::string& TextOf(const char* name) {
        // Works only while a scene holding the named object with a TextLabel is loaded.
        return SceneManager::Current().FindObject(name)->GetComponent<TextLabel>()->Text();
    }
};

}  // namespace

TEST_F(LocalizedTextTest, FollowsTheLanguageUntilItsObjectIsGone) {
    auto load = SceneManager::Current().LoadScene("Menu");
    host.RunFrames(1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(TextOf("title"), "Play");  // the label was added after the component: it still shows

    loc->SetLanguage("uk");
    EXPECT_EQ(TextOf("title"), "Грати");
    EXPECT_EQ(TextOf("hidden"), "Закрити");  // an inactive label is current when it shows

    auto& title = *SceneManager::Current().FindObject("title")->GetComponent<LocalizedText>();
    // The new term is looked up in the language in force, so the Ukrainian text appears at once.
    title.SetTerm("close");
    EXPECT_EQ(TextOf("title"), "Закрити");

    auto unload = SceneManager::Current().LoadScene("Empty");
    host.RunFrames(1);
    // Replacing the scene destroys both components, and their subscriptions have to go with them.
    EXPECT_EQ(loc->LanguageChanged.HandlerCount(), 0u);
    loc->SetLanguage("en");  // would reach freed components if they still listened
}
