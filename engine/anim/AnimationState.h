#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PartPose.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

// Plays a rig's animations on numbered tracks, independent of any scene object. Each track has a current
// entry and a queue. SetAnimation replaces the current entry (blending over its mix duration) and drops the
// queue; AddAnimation queues one to start when the previous one ends. Higher tracks are applied over lower
// ones, each only on the properties it keys. Update advances time and reports events, completions and
// ends, both on the entry and here; handlers may set or clear animations while being called.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    // Throw std::invalid_argument for a name the rig lacks.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Starts `delay` seconds after the previous entry on the track started; with delay <= 0, when it ends
    // (less the mix duration, plus delay). On an empty track it starts now, as SetAnimation would.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    // Null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // Stops the track's entries (OnEnd) and drops its queue; the pose stays as it was.
    void ClearTrack(int track);
    void ClearTracks();
    bool HasAnimations() const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Mix used when no pair is set; starts as the rig's default.
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(std::string_view from, std::string_view to) const;

    void Update(float deltaSeconds);
    // Writes the current pose over `pose`, starting from `setup`; false (and `pose` untouched) when no
    // track is playing.
    bool Apply(const std::vector<PartPose>& setup, std::vector<PartPose>& pose) const;

    Event<TrackEntry&> OnStart;
    Event<TrackEntry&> OnComplete;
    Event<TrackEntry&> OnEnd;
    Event<TrackEntry&, const AnimationEvent&> OnEvent;

private:
    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop,
                                         const TrackEntry* previous) const;
    void SetCurrent(size_t track, std::shared_ptr<TrackEntry> entry);
    void UpdateTrack(size_t track, std::shared_ptr<TrackEntry> entry, float delta);
    void AdvanceMixing(TrackEntry& to, float delta);
    // Reports what the entry passed since the last walk; false if it stopped being current meanwhile.
    bool Walk(size_t track, const std::shared_ptr<TrackEntry>& entry);
    void End(const std::shared_ptr<TrackEntry>& entry);
    void ApplyEntry(const TrackEntry& entry, std::vector<PartPose>& pose) const;
    static void ApplyClip(const TrackEntry& entry, std::vector<PartPose>& pose);
    size_t TrackIndex(int track) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    float timeScale_ = 1.0f;
    float defaultMix_ = 0.0f;
    std::vector<std::pair<std::pair<std::string, std::string>, float>> mixes_;
};

}  // namespace engine
