#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

// The UI languages; stored as their integer.
enum class Language : std::int32_t { EN = 0, UK, ES };

template <>
struct EnumNames<Language> {
    static constexpr std::array<std::string_view, 3> Names{"EN", "UK", "ES"};
};

}  // namespace app
