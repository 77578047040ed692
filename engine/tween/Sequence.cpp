/*
 * Builds a timeline by looking up the sequence's core on each call and adding children, gaps or
 * callbacks to it. Append, Join and Insert differ only in the start time they give to Place, which
 * has the manager hand over the child tween and stores it in the sequence. Every change passes
 * through one check that the sequence can still be edited.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine {
namespace {

// dynamic_cast yields null for a null core as well as for one of another type, so both end in the
// first throw.
detail::SequenceCore& Building(detail::TweenCore* core) {
    auto* seq = dynamic_cast<detail::SequenceCore*>(core);
    if (!seq) throw std::logic_error("The sequence has ended");
    if (seq->started) throw std::logic_error("A sequence cannot change once it has started");
    return *seq;
}

}  // namespace

Sequence Sequence::Create() { return Sequence(TweenManager::Current().Add(std::make_unique<detail::SequenceCore>())); }

Sequence& Sequence::Insert(float time, const Tween& tween) { return Place(time, tween); }

Sequence& Sequence::Place(double time, const Tween& tween) {
    auto& seq = Building(Core());
    auto manager = Manager();
    detail::TweenCore* child = tween.Core();
    if (!child) throw std::logic_error("A tween that has ended cannot go into a sequence");
    if (child == &seq) throw std::logic_error("A sequence cannot contain itself");
    seq.AddTween(time, manager->TakeForSequence(*child));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(Building(Core()).duration, tween); }

Sequence& Sequence::Join(const Tween& tween) { return Place(Building(Core()).lastStart, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    auto& seq = Building(Core());
    // Zero and negative gaps are ignored, so the timeline cannot shrink. Only the duration moves
    // here: a Join after an interval still lines up with the earlier lastStart, not with the end
    // of the gap.
    if (seconds > 0.0f) seq.duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& seq = Building(Core());
    seq.AddCallback(seq.duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    Building(Core()).AddCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
