#include <gtest/gtest.h>

#include <vector>

#include "Onboarding/OnboardingProgressBar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

// Each step fills the icons before it and sends the bee over its own icon, one unit nearer the viewer;
// the icons of later steps are left as they are.
TEST(OnboardingProgressBar, FillsTheIconsBeforeTheStepAndFliesTheBeeToIt) {
    engine::TestHost host;
    auto& root = engine::SceneManager::Current().PersistentScene().CreateObject("Bar");
    auto& bar = root.AddComponent<OnboardingProgressBar>();
    for (int i = 0; i < 3; ++i) {
        auto& icon = root.CreateChild("Icon").AddComponent<OnboardingProgressBarIcon>();
        icon.GetTransform().SetPosition({2.0f * static_cast<float>(i), 4.0f, 0.0f});
        bar.icons.push_back(&icon);
    }
    bar.bee = &root.CreateChild("Bee").AddComponent<OnboardingProgressBarBee>();
    struct Case {
        int progress;
        std::vector<bool> fully;
    };
    for (const Case& c : {Case{0, {false, false, false}}, Case{2, {true, true, false}}, Case{1, {true, true, false}}}) {
        SCOPED_TRACE(c.progress);
        bar.SetProgress(c.progress);
        host.RunFor(bar.bee->moveDuration + 0.05);
        std::vector<bool> fully;
        for (auto* icon : bar.icons) fully.push_back(icon->IsFully());
        EXPECT_EQ(fully, c.fully);
        engine::Vector3 bee = bar.bee->GetTransform().Position();
        EXPECT_FLOAT_EQ(bee.x, 2.0f * static_cast<float>(c.progress));
        EXPECT_FLOAT_EQ(bee.y, 4.0f);
        EXPECT_FLOAT_EQ(bee.z, -1.0f);
    }
}
