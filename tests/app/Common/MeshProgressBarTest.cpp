/*
 * Drives the bar through a series of progress values and checks two results of each call: the x
 * scale of the line object and the number of OnFilled reports.
 */
#include <gtest/gtest.h>

#include "Common/Layout/MeshProgressBar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

// The audio tale's bar: its line is stretched to the progress, and only a full bar reports itself.
TEST(MeshProgressBar, StretchesItsLineAndReportsEachFullProgress) {
    engine::TestHost host;
    auto& scene = engine::SceneManager::Current().CreateScene("Bar");
    auto& line = scene.CreateObject("Line");
    // A width of 0.7 is neither empty nor full, so the 0 expected below must come from the bar.
    line.GetTransform().SetLocalScale({0.7f, 1.0f, 1.0f});
    auto& holder = scene.CreateObject("Bar");
    // The object stays inactive until progressLineAnchor is set, so the bar has its line when it
    // becomes active.
    holder.SetActive(false);
    auto& bar = holder.AddComponent<MeshProgressBar>();
    bar.progressLineAnchor = &line;
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(line.GetTransform().LocalScale().x, 0.0f) << "empty when created";

    int filled = 0;
    auto s = bar.OnFilled.Subscribe([&] { ++filled; });
    struct Step {
        float progress;
        int filledAfter;
    };
    // The count runs 0, 0, 1, 2, 2: 0.999 is not rounded up to full, and a second 1.0 reports
    // again although the progress has not changed.
    for (const Step& step : {Step{0.25f, 0}, Step{0.999f, 0}, Step{1.0f, 1}, Step{1.0f, 2}, Step{0.5f, 2}}) {
        bar.SetProgress(step.progress);
        EXPECT_FLOAT_EQ(line.GetTransform().LocalScale().x, step.progress);
        EXPECT_FLOAT_EQ(line.GetTransform().LocalScale().y, 1.0f);
        EXPECT_EQ(filled, step.filledAfter) << step.progress;
    }
}
