/*
 * Moves an entry's play position and maps its unwrapped play time into the clip.
 */
#include "engine/anim/TrackEntry.h"

#include "engine/anim/ClipPlayhead.h"

namespace engine {

void TrackEntry::SetTrackTime(double seconds) {
    trackTime_ = seconds;
    // A positive jump counts everything before it as reported; otherwise -1 restores the state
    // before the start.
    walked_ = seconds > 0.0 ? seconds : -1.0;
}

float TrackEntry::AnimationTime() const {
    return ClipPlayhead::ClipTime(*clip_, loop_, trackTime_);
}

}  // namespace engine
