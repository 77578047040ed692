#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<std::string, int64_t, double>;

struct EventParameter {
    std::string name;
    EventValue value;
};

// One event of one client ("analytics", "social", "attribution"), parameters in the order given.
struct EventRecord {
    std::string client;
    std::string name;
    std::vector<EventParameter> parameters;
    std::optional<double> valueToSum;
};

}  // namespace engine
