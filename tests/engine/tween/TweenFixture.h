#pragma once
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

// 60 frames a second on virtual time; a float property and a scene object to tween.
struct TweenFixture : ::testing::Test {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Tweens");
    engine::GameObject& object = scene.CreateObject("object");
    engine::Transform& transform = object.GetTransform();
    float value = 0.0f;
    int writes = 0;

    engine::Tween TweenValue(float end, float duration) {
        return engine::Tween::To([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 end, duration);
    }
    // The time the tweens have seen after `frames` frames.
    static double TimeAt(int frames) {
        return frames * static_cast<double>(static_cast<float>(engine::TestHost::FrameStep));
    }
};

}  // namespace tweentest
