#pragma once
#include <cstddef>
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"

namespace app {

// One question of the parental gate: the sum of two numbers from 10 to 49 and a different answer for every
// button. The right answer goes on a button drawn at random, so its place cannot be learnt; the others carry
// distinct numbers from 10 to 99.
struct ParentalGateQuestion {
    static constexpr int MinOperand = 10;
    static constexpr int MaxOperand = 49;
    static constexpr int MinAnswer = 10;
    static constexpr int MaxAnswer = 99;

    int firstOperand = 0;
    int secondOperand = 0;
    int rightAnswer = 0;
    size_t rightIndex = 0;
    std::vector<int> answers;

    // Throws std::invalid_argument for fewer than two buttons, or more than there are distinct answers.
    static ParentalGateQuestion Draw(IRandomGenerator& random, size_t buttonCount);
};

}  // namespace app
