#pragma once
#include "engine/tasks/Task.h"

namespace engine {

enum class DependencyStatus { Available, Unavailable };

// Whether the cloud services can be used on this machine. The desktop build has no platform services to
// check, so the answer is the one it was made with (Available unless a test says otherwise), at once.
class DependencyCheck {
public:
    explicit DependencyCheck(DependencyStatus status = DependencyStatus::Available) : status_(status) {}
    Task<DependencyStatus> CheckAndFix();

private:
    DependencyStatus status_;
};

}  // namespace engine
