/*
 * Runs a table of language, slide index and missing files through one container and checks which
 * video key comes back. The container asks a language object for the current name and a callback
 * whether a key is shipped. Both read variables that the loop rewrites, so the container is set up
 * once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "Onboarding/MediaReferencesContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

struct FixedLanguage final : ICurrentLanguage {
    std::string name;
    std::string CurrentLanguageName() const override { return name; }
};

}  // namespace

// A slide's video in the interface language when it is listed and shipped, else the English one, else none.
TEST(MediaReferencesContainer, FallsBackToEnglishThenToNone) {
    engine::TestHost host;
    auto& videos = engine::SceneManager::Current().PersistentScene().CreateObject("Videos")
                       .AddComponent<MediaReferencesContainer>();
    FixedLanguage language;
    videos.Construct(language);
    videos.references[Language::EN] = {"Clips/Onboarding1_EN", "Clips/Onboarding2_EN", "Clips/Onboarding3_EN"};
    videos.references[Language::UK] = {"Clips/Onboarding1_UK", "Clips/Onboarding2_UK", "Clips/Onboarding3_UK"};
    std::set<std::string> missing;
    // Captures the set by reference, so assigning a case's missing keys below changes the answer
    // without replacing the callback.
    videos.isShipped = [&missing](const std::string& key) { return !missing.contains(key); };
    struct Case {
        const char* language;
        int index;
        std::set<std::string> missing;
        std::optional<std::string> video;
    };
    // Indexes count from zero, so 1 means the second clip. ES has no list and gets the English
    // clip; 3 and -1 lie outside the lists and give no video, with no exception.
    for (const Case& c : {
             Case{"UK", 1, {}, "Clips/Onboarding2_UK"},
             Case{"ES", 1, {}, "Clips/Onboarding2_EN"},
             Case{"EN", 2, {}, "Clips/Onboarding3_EN"},
             Case{"UK", 0, {"Clips/Onboarding1_UK"}, "Clips/Onboarding1_EN"},
             Case{"UK", 0, {"Clips/Onboarding1_UK", "Clips/Onboarding1_EN"}, std::nullopt},
             Case{"EN", 3, {}, std::nullopt},
             Case{"UK", -1, {}, std::nullopt},
         }) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.index));
        language.name = c.language;
        missing = c.missing;
        EXPECT_EQ(videos.GetVideo(c.index), c.video);
    }
}
