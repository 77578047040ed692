#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"

namespace app {

// How a value is written to and read from its stored text: compact JSON, objects with their fields in
// declaration order (ordered_json, to_json/from_json next to the type), enumerations as their integer.
// Read throws on text that is not a value of the type, including an enumeration integer outside its table.
template <typename T>
struct SavedValue {
    static std::string Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return nlohmann::ordered_json(static_cast<std::int64_t>(value)).dump();
        } else {
            nlohmann::ordered_json j = value;
            return j.dump();
        }
    }

    static T Read(const std::string& text) {
        auto j = nlohmann::ordered_json::parse(text);
        if constexpr (std::is_enum_v<T>) {
            if (!j.is_number_integer()) throw std::invalid_argument("not an integer");
            auto n = j.get<std::int64_t>();
            if (!IsDefined<T>(n)) throw std::out_of_range("no value " + std::to_string(n));
            return static_cast<T>(n);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) throw std::invalid_argument("not a bool");
            return j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) throw std::invalid_argument("not an integer");
            return j.get<T>();
        } else {
            return j.get<T>();
        }
    }
};

}  // namespace app
