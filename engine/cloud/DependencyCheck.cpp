/*
 * Answers with the status given at construction, without waiting on anything.
 */
#include "engine/cloud/DependencyCheck.h"

namespace engine {

Task<DependencyStatus> DependencyCheck::CheckAndFix() { co_return status_; }

}  // namespace engine
