/*
 * Takes up the auth client at the first set-up that finds the network, then keeps the user it
 * already has or signs in a new one.
 */
#include "Services/FirebaseServices/FirebaseAuthenticationService.h"

#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

std::optional<engine::AuthUser> FirebaseAuthenticationService::User() const {
    return auth_ ? auth_->CurrentUser() : std::nullopt;
}

engine::Task<> FirebaseAuthenticationService::Setup() {
    if (!internet_.HasConnection()) co_return;
    // Set before the sign-in, so User() asks the client from here on even when the sign-in fails.
    auth_ = &client_;
    if (auto user = auth_->CurrentUser()) {
        engine::Log::Info("User signed in successfully: {0} ({1})", user->displayName, user->userId);
        co_return;
    }
    // Both handlers swallow the error, so a caller awaiting Setup carries on.
    try {
        engine::AuthUser user = co_await auth_->SignInAnonymously();
        engine::Log::Info("User authorized in successfully: {0} ({1})", user.displayName, user.userId);
    } catch (const engine::OperationCanceled&) {
        engine::Log::Error("SignInAnonymouslyAsync was canceled.");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SignInAnonymouslyAsync encountered an error: ") + e.what());
    }
}

}  // namespace app
