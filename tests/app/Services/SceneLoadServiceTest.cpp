/*
 * Exercises loading and unloading of scenes through the service, with the engine's scene manager
 * as the witness of what is really loaded. Empty definitions are registered under the names the
 * service asks for, and frames are run until each returned task ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

struct SceneLoadFixture : ::testing::Test {
    engine::TestHost host;
    SceneLoadService service;
    engine::SceneManager& manager = engine::SceneManager::Current();

    SceneLoadFixture() {
        for (const char* name : {"MainMenu", "Cartoon", "Bath2MiniGame"})
            engine::SceneCatalog::Current().Register(name, engine::SceneDefinition{});
    }
    void Await(engine::Task<> task) {
        // A failed ASSERT leaves just this helper, but that is enough to keep GetResult from being
        // called on an unfinished task.
        ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 2.0));
        task.GetResult();
    }
};

}  // namespace

TEST_F(SceneLoadFixture, LoadOfTheActiveSceneCompletesAtOnceWithoutReloading) {
    Await(service.LoadScene(Scenes::MainMenu));
    engine::Scene* map = manager.GetScene("MainMenu");
    auto again = service.LoadScene(Scenes::MainMenu);
    EXPECT_TRUE(again.IsCompleted());
    // The extra frames give a mistaken reload time to happen; the unchanged scene pointer then
    // shows that there was none.
    host.RunFrames(2);
    EXPECT_EQ(manager.GetScene("MainMenu"), map);
}

TEST_F(SceneLoadFixture, OnTopKeepsTheActiveScene) {
    Await(service.LoadScene(Scenes::MainMenu));
    Await(service.LoadScene(Scenes::Cartoon, engine::LoadSceneMode::Additive));
    EXPECT_EQ(manager.GetActiveScene()->Name(), "MainMenu");
    EXPECT_TRUE(manager.IsLoaded("Cartoon"));
}

TEST_F(SceneLoadFixture, MiniGameScenesAreNamedWithTheSuffix) {
    EXPECT_EQ(SceneLoadService::MiniGameSceneName(MiniGameNames::Bath2), "Bath2MiniGame");
    EXPECT_EQ(SceneLoadService::MiniGameSceneName(MiniGameNames::Forms2), "Forms2MiniGame");
    Await(service.LoadMiniGame(MiniGameNames::Bath2));
    EXPECT_TRUE(manager.IsLoaded("Bath2MiniGame"));
    Await(service.UnloadMiniGame(MiniGameNames::Bath2));
    EXPECT_FALSE(manager.IsLoaded("Bath2MiniGame"));
}

TEST_F(SceneLoadFixture, UnloadOfASceneThatIsNotLoadedFails) {
    auto unload = service.UnloadScene(Scenes::Cartoon);
    // The failure arrives through the task, so the wait comes first and GetResult is what throws.
    ASSERT_TRUE(host.RunUntil([&] { return unload.IsCompleted(); }, 2.0));
    EXPECT_THROW(unload.GetResult(), std::invalid_argument);
}
