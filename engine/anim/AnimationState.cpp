/*
 * Advances animation entries on numbered tracks and blends them into a pose. Each slot of tracks_
 * holds the current entry, which owns two chains: next_ leads to the queued entries and
 * mixingFrom_ to those still being blended out. Update moves the clocks, reports what was passed
 * and promotes queued entries, while Apply only reads that state and changes nothing in it. Event
 * handlers run in the middle of an update and may replace entries, which is why UpdateTrack and
 * Walk test whether an entry is still current.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/ClipPlayhead.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("AnimationState needs rig data");
    defaultMix_ = data_->DefaultMix();
}

size_t AnimationState::TrackIndex(int track) const {
    if (track < 0) throw std::invalid_argument("track index must not be negative");
    return static_cast<size_t>(track);
}

// The two lookups are there for their exception: an unknown name is refused before a pair is
// stored. Pairs are ordered, so A to B and B to A are separate, and setting a pair again
// overwrites it.
void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    data_->GetAnimation(from);
    data_->GetAnimation(to);
    for (auto& [pair, d] : mixes_) {
        if (pair.first == from && pair.second == to) {
            d = seconds;
            return;
        }
    }
    mixes_.push_back({{std::string(from), std::string(to)}, seconds});
}

// Looks in the pairs set here, then the rig's own pairs, then the default, so a pair from the rig
// still wins over SetDefaultMix.
float AnimationState::GetMix(std::string_view from, std::string_view to) const {
    for (auto& [pair, d] : mixes_) {
        if (pair.first == from && pair.second == to) return d;
    }
    if (auto rigMix = data_->FindMix(from, to)) return *rigMix;
    return defaultMix_;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view name, bool loop,
                                                     const TrackEntry* previous) const {
    auto entry = std::make_shared<TrackEntry>(data_->GetAnimation(name), track, loop);
    if (previous) entry->mixDuration_ = GetMix(previous->AnimationName(), name);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    size_t i = TrackIndex(track);
    if (tracks_.size() <= i) tracks_.resize(i + 1);
    // The new entry is made first because an unknown name throws, which then leaves the current
    // entry and its queue as they were.
    auto entry = NewEntry(track, name, loop, tracks_[i].get());
    if (tracks_[i]) tracks_[i]->next_.reset();
    SetCurrent(i, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    size_t i = TrackIndex(track);
    if (tracks_.size() <= i || !tracks_[i]) return SetAnimation(track, name, loop);
    TrackEntry* last = tracks_[i].get();
    while (last->next_) last = last->next_.get();
    auto entry = NewEntry(track, name, loop, last);
    // The delay counts on the previous entry's own clock, so a looping one ends at its next loop
    // boundary: a 2 s clip at track time 4.5 ends at 2 * (1 + 2) = 6, and a 0.2 s mix makes the
    // delay 5.8. A non-looping entry already past its end counts as ending now.
    if (delay <= 0.0f) {
        double d = last->Animation().duration;
        double ends = d <= 0.0 ? last->trackTime_
                      : last->loop_ ? d * (1.0 + std::floor(last->trackTime_ / d))
                                    : std::max(d, last->trackTime_);
        delay = static_cast<float>(ends) + delay - entry->mixDuration_;
    }
    entry->delay_ = std::max(delay, 0.0f);
    last->next_ = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

bool AnimationState::HasAnimations() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](auto& t) { return t != nullptr; });
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    // The slot is emptied before OnEnd is raised, so a handler already finds the track empty.
    // Queued entries are dropped without an event, as they never started.
    auto entry = std::move(tracks_[static_cast<size_t>(track)]);
    tracks_[static_cast<size_t>(track)].reset();
    if (!entry) return;
    entry->next_.reset();
    End(entry);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

void AnimationState::SetCurrent(size_t track, std::shared_ptr<TrackEntry> entry) {
    auto old = std::move(tracks_[track]);
    // The old entry stays as the one mixed from; whether it is drawn depends on the new entry's mix
    // duration, which callers may still change before the next update.
    entry->mixingFrom_ = std::move(old);
    entry->mixTime_ = 0.0f;
    tracks_[track] = entry;
    entry->OnStart.Raise(*entry);
    OnStart.Raise(*entry);
}

void AnimationState::End(const std::shared_ptr<TrackEntry>& entry) {
    auto from = std::move(entry->mixingFrom_);
    entry->mixingFrom_.reset();
    entry->OnEnd.Raise(*entry);
    OnEnd.Raise(*entry);
    if (from) End(from);
}

void AnimationState::Update(float deltaSeconds) {
    const float delta = deltaSeconds * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (auto entry = tracks_[i]) UpdateTrack(i, std::move(entry), delta);
    }
}

void AnimationState::AdvanceMixing(TrackEntry& to, float delta) {
    auto from = to.mixingFrom_;
    if (!from) return;
    // Blend time runs at the incoming entry's time scale: at scale 2 a 0.4 s mix is over after 0.2
    // s.
    to.mixTime_ += delta * to.timeScale_;
    if (to.mixDuration_ <= 0.0f || to.mixTime_ >= to.mixDuration_) {
        to.mixingFrom_.reset();
        End(from);
        return;
    }
    // The animation mixed out keeps moving but reports nothing: only the current one speaks.
    from->trackTime_ += static_cast<double>(delta) * from->timeScale_;
    from->walked_ = from->trackTime_;
    // An entry can be replaced while it is itself still blending in, so the older blends behind it
    // move on too.
    AdvanceMixing(*from, delta);
}

void AnimationState::UpdateTrack(size_t track, std::shared_ptr<TrackEntry> entry, float delta) {
    AdvanceMixing(*entry, delta);
    if (tracks_[track] != entry) return;
    double step = static_cast<double>(delta) * entry->timeScale_;
    while (true) {
        auto next = entry->next_;
        double reached = entry->trackTime_ + step;
        if (!next || reached < next->delay_) {
            entry->trackTime_ = reached;
            Walk(track, entry);
            return;
        }
        // The queued entry starts within this step: finish the current one up to that point, then hand
        // the rest of the step over.
        double rest = reached - std::max<double>(next->delay_, entry->trackTime_);
        // The larger value keeps the clock from running backwards when the delay has already
        // passed: at track time 3 with a delay of 1, the next entry starts at once.
        entry->trackTime_ = std::max<double>(next->delay_, entry->trackTime_);
        if (!Walk(track, entry) || entry->next_ != next) return;
        entry->next_.reset();
        SetCurrent(track, next);
        if (tracks_[track] != next) return;
        // Dividing by the old entry's time scale turns the rest back into unscaled time for the
        // new entry to scale: 0.9 plus a step of 0.4 against a delay of 1.0 leaves 0.3, which at
        // scale 2 is 0.15 s.
        double restDelta = entry->timeScale_ != 0.0f ? rest / entry->timeScale_ : 0.0;
        entry = next;
        AdvanceMixing(*entry, static_cast<float>(restDelta));
        step = restDelta * entry->timeScale_;
    }
}

bool AnimationState::Walk(size_t track, const std::shared_ptr<TrackEntry>& entry) {
    double from = entry->walked_;
    // Moved up before the callbacks run, so if a handler replaces the entry and the walk stops,
    // the remaining events are not reported later.
    entry->walked_ = entry->trackTime_;
    auto current = [&] { return track < tracks_.size() && tracks_[track] == entry; };
    return ClipPlayhead::Walk(
        entry->Animation(), entry->loop_, from, entry->trackTime_,
        [&](const AnimationEvent& e) {
            entry->OnEvent.Raise(*entry, e);
            OnEvent.Raise(*entry, e);
            return current();
        },
        [&] {
            ++entry->completions_;
            entry->OnComplete.Raise(*entry);
            OnComplete.Raise(*entry);
            return current();
        });
}

bool AnimationState::Apply(const std::vector<PartPose>& setup, std::vector<PartPose>& pose) const {
    if (!HasAnimations()) return false;
    // Starting from the setup pose each time returns a property that no track keys any more to its
    // setup value. Tracks then apply in rising order, so the higher one wins.
    pose = setup;
    for (auto& entry : tracks_) {
        if (entry) ApplyEntry(*entry, pose);
    }
    return true;
}

void AnimationState::ApplyEntry(const TrackEntry& entry, std::vector<PartPose>& pose) const {
    // A zero mix duration has to be caught here: mixingFrom_ stays set until the next Update, and
    // the division below would be by zero.
    if (!entry.mixingFrom_ || entry.mixDuration_ <= 0.0f || entry.mixTime_ >= entry.mixDuration_) {
        ApplyClip(entry, pose);
        return;
    }
    // Both sides start from the pose the lower tracks left, so a property keyed by only one of the
    // two animations blends with that value instead of jumping. A mixTime_ of 0.1 out of 0.4 gives
    // t = 0.25, counted from the old pose towards the new.
    std::vector<PartPose> from = pose;
    ApplyEntry(*entry.mixingFrom_, from);
    ApplyClip(entry, pose);
    float t = std::clamp(entry.mixTime_ / entry.mixDuration_, 0.0f, 1.0f);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = PartPose::Mix(from[i], pose[i], t);
}

void AnimationState::ApplyClip(const TrackEntry& entry, std::vector<PartPose>& pose) {
    const float t = entry.AnimationTime();
    for (const Timeline& tl : entry.Animation().timelines) {
        PartPose& p = pose[static_cast<size_t>(tl.partIndex)];
        switch (tl.property) {
            case AnimProperty::X: p.x = tl.NumberAt(t); break;
            case AnimProperty::Y: p.y = tl.NumberAt(t); break;
            case AnimProperty::Rotation: p.rotation = tl.NumberAt(t); break;
            case AnimProperty::ScaleX: p.scaleX = tl.NumberAt(t); break;
            case AnimProperty::ScaleY: p.scaleY = tl.NumberAt(t); break;
            case AnimProperty::Alpha: p.alpha = tl.NumberAt(t); break;
            case AnimProperty::Color: p.color = tl.ColorAt(t); break;
            case AnimProperty::Sprite:
                p.sprite = &tl.SpriteAt(t);
                p.spriteKeyed = true;
                break;
        }
    }
}

}  // namespace engine
