/*
 * Runs one gate from request to callback. CheckParental queues a check and plays the view, the
 * view takes that check through TakeCheck and writes the result into it, and the shared pointer
 * keeps the result readable here after the view has closed.
 */
#include "UI/Views/ParentalGate/ParentalGateService.h"

#include <algorithm>
#include <exception>

#include "UI/Views/ViewService.h"

namespace app {

engine::Task<> ParentalGateService::CheckParental(std::function<void()> successCallback,
                                                  std::function<void()> failedCallback) {
    auto check = std::make_shared<ParentalGateCheck>();
    waiting_.push_back(check);
    // The exception is held so that Forget runs on failure as well as on success.
    std::exception_ptr failure;
    try {
        co_await viewService_.PlayView(ViewNames::ParentalGate, {}, false);
    } catch (...) {
        failure = std::current_exception();
    }
    // A showing that never made its view must not hand its check to the next gate.
    Forget(check);
    if (failure) std::rethrow_exception(failure);
    if (check->passed) {
        if (successCallback) successCallback();
    } else if (failedCallback) {
        failedCallback();
    }
}

std::shared_ptr<ParentalGateCheck> ParentalGateService::TakeCheck() {
    if (waiting_.empty()) return std::make_shared<ParentalGateCheck>();
    auto check = waiting_.front();
    waiting_.pop_front();
    return check;
}

void ParentalGateService::Forget(const std::shared_ptr<ParentalGateCheck>& check) {
    // Does nothing when the view has already taken the check.
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), check), waiting_.end());
}

}  // namespace app
