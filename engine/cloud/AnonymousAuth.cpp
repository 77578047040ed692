/*
 * Signs a player in without a server: the id is read from the preferences or made at random, then
 * delivered through a completion source that the main thread queue resolves. SignInAnonymously is
 * not a coroutine itself, so the id is stored during the call, before the task completes.
 */
#include "engine/cloud/AnonymousAuth.h"

#include <memory>
#include <random>

#include "engine/tasks/CompletionSource.h"

namespace engine {
namespace {

std::string NewUserId() {
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device random;
    // Both ends are included: 0 to 61 covers the 62 characters and leaves out the string's closing
    // zero.
    std::uniform_int_distribution<int> pick(0, 61);
    std::string id(28, '0');
    for (auto& c : id) c = digits[pick(random)];
    return id;
}

// Takes the source by value, so the coroutine keeps it alive while it waits.
Task<AuthUser> AwaitUser(std::shared_ptr<CompletionSource<AuthUser>> source, CancellationToken token) {
    co_return co_await source->Wait(token);
}

}  // namespace

AnonymousAuth::AnonymousAuth(PlayerPrefs& prefs, MainThreadQueue& queue) : prefs_(&prefs), queue_(&queue) {}

std::optional<AuthUser> AnonymousAuth::CurrentUser() const {
    std::string id = prefs_->GetString(UserIdKey);
    if (id.empty()) return std::nullopt;
    return AuthUser{id, ""};
}

Task<AuthUser> AnonymousAuth::SignInAnonymously(CancellationToken token) {
    auto source = std::make_shared<CompletionSource<AuthUser>>();
    try {
        AuthUser user = CurrentUser().value_or(AuthUser{NewUserId(), ""});
        prefs_->SetString(UserIdKey, user.userId);
        // The queued callback holds no ownership: if the task is gone by the time it runs, it does
        // nothing.
        std::weak_ptr<CompletionSource<AuthUser>> weak = source;
        queue_->Post([weak, user] {
            if (auto s = weak.lock()) s->TrySetResult(user);
        });
    } catch (...) {
        // A failure reaches the caller through the task, like any other sign-in error, instead of
        // being thrown from the call.
        source->TrySetException(std::current_exception());
    }
    return AwaitUser(std::move(source), std::move(token));
}

}  // namespace engine
