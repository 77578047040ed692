/*
 * Steps a Runtime by fixed slices of virtual time; the run methods share Frame, which moves the
 * clock before the runtime reads it.
 */
#include "engine/testing/TestHost.h"

namespace engine {

TestHost::TestHost() : runtime_(std::make_unique<Runtime>(clock_)) {}

TestHost::~TestHost() { runtime_.reset(); }

void TestHost::Frame() {
    clock_.Advance(FrameStep);
    runtime_->Step();
}

void TestHost::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void TestHost::RunFor(double seconds) {
    // The small margin absorbs rounding in the summed steps, so RunFor(1.0) stops after 60 frames
    // instead of running a 61st.
    double end = clock_.Now() + seconds - 1e-9;
    while (clock_.Now() < end) Frame();
}

bool TestHost::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    double end = clock_.Now() + limitSeconds;
    while (!done()) {
        if (clock_.Now() >= end) return false;
        Frame();
    }
    return true;
}

}  // namespace engine
