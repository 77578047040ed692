#pragma once
#include <optional>

#include "engine/cloud/AuthUser.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

// Anonymous sign-in: a random user id, made once and kept in the preferences under UserIdKey, so the same
// install keeps the same user. SignInAnonymously completes on the main thread on a later frame, like a
// network sign-in would. Main thread.
class AnonymousAuth {
public:
    static constexpr const char* UserIdKey = "engine.auth.userId";

    AnonymousAuth(PlayerPrefs& prefs, MainThreadQueue& queue);

    // The signed-in user, if this install has one.
    std::optional<AuthUser> CurrentUser() const;
    Task<AuthUser> SignInAnonymously(CancellationToken token = {});

private:
    PlayerPrefs* prefs_;
    MainThreadQueue* queue_;
};

}  // namespace engine
