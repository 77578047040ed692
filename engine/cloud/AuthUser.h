#pragma once
#include <string>

namespace engine {

struct AuthUser {
    std::string userId;
    std::string displayName;  // empty for an anonymous user
};

}  // namespace engine
