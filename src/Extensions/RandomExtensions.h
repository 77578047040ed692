#pragma once
#include "Services/ActivitySelecting/IRandomGenerator.h"

namespace app {

class RandomExtensions {
public:
    // Heads or tails, from the app's shared generator.
    static bool RandomBool(IRandomGenerator& random) { return random.Range(0, 2) == 1; }
};

}  // namespace app
