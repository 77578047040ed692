#pragma once
#include <string_view>

#include "engine/anim/Animator.h"

namespace app {

// Sets `trigger` as the animator's only pending trigger. A pick-up's animator may still hold a trigger from
// before its object was hidden; taken after a re-placement it would replay that old moment (and its clip
// events), so the latest request replaces whatever is pending. No animator, or one without a controller
// (missing content), is left alone.
inline void SetOnlyTrigger(engine::Animator* animator, std::string_view trigger) {
    if (!animator || !animator->HasController()) return;
    for (const auto& pending : animator->Controller().Triggers()) animator->ResetTrigger(pending);
    animator->SetTrigger(trigger);
}

}  // namespace app
