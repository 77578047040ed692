#pragma once
#include <vector>

#include "Common/EnumNames.h"

namespace app {

class EnumExtensions {
public:
    // Every value of the value's enumeration, ascending (the enumeration needs its EnumNames table).
    template <typename E>
    static std::vector<E> AllEnumValues(E) {
        return AllValues<E>();
    }
};

}  // namespace app
