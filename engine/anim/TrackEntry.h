#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Event.h"

namespace engine {

// One animation played on one track of an AnimationState. Held by shared_ptr so a caller may keep it after
// it was replaced (it then just stops receiving events). Handlers: OnStart when it becomes current,
// OnEvent for each custom event it passes, OnComplete at each end of the animation (every loop, or once),
// OnEnd when it stops being applied (cleared at once; replaced, at the next update, or once mixed out).
// An entry dropped from the queue before it started gets none of them.
class TrackEntry {
public:
    TrackEntry(const AnimationClip& clip, int track, bool loop) : clip_(&clip), track_(track), loop_(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const AnimationClip& Animation() const { return *clip_; }
    const std::string& AnimationName() const { return clip_->name; }
    int TrackIndex() const { return track_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Seconds played since it started (not wrapped). Setting it jumps without firing what lies between;
    // setting 0 replays from the start, events at 0 included.
    double TrackTime() const { return trackTime_; }
    void SetTrackTime(double seconds);
    // The time within the animation that is shown now.
    float AnimationTime() const;
    // Completed at least once.
    bool IsComplete() const { return completions_ > 0; }
    int CompletionCount() const { return completions_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Seconds over which this entry blends in from the one it replaced; may be changed right after it was set.
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds; }
    float MixTime() const { return mixTime_; }
    void SetMixTime(float seconds) { mixTime_ = seconds; }
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom_; }

    // For a queued entry: the current entry's track time at which it starts.
    float Delay() const { return delay_; }

    Event<TrackEntry&> OnStart;
    Event<TrackEntry&> OnComplete;
    Event<TrackEntry&> OnEnd;
    Event<TrackEntry&, const AnimationEvent&> OnEvent;

private:
    friend class AnimationState;

    const AnimationClip* clip_;
    int track_;
    bool loop_;
    double trackTime_ = 0.0;
    double walked_ = -1.0;  // play time up to which events were reported; negative before the start
    int completions_ = 0;
    float timeScale_ = 1.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    float delay_ = 0.0f;
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::shared_ptr<TrackEntry> next_;
};

}  // namespace engine
