/*
 * Builds the sum first, puts it at a random button index, then fills the other slots with random
 * numbers that are redrawn until they are new. Range excludes its upper bound, hence the + 1 on
 * each maximum.
 */
#include "UI/Views/ParentalGate/ParentalGateQuestion.h"

#include <set>
#include <stdexcept>

namespace app {

ParentalGateQuestion ParentalGateQuestion::Draw(IRandomGenerator& random, size_t buttonCount) {
    // 99 - 10 + 1 = 90 numbers. The redraw loop below ends only because of this limit: a 91st
    // button would find every number used.
    constexpr size_t distinctAnswers = MaxAnswer - MinAnswer + 1;
    if (buttonCount < 2 || buttonCount > distinctAnswers)
        throw std::invalid_argument("A parental gate needs between 2 and " + std::to_string(distinctAnswers) +
                                    " answer buttons, not " + std::to_string(buttonCount));
    ParentalGateQuestion q;
    q.firstOperand = random.Range(MinOperand, MaxOperand + 1);
    q.secondOperand = random.Range(MinOperand, MaxOperand + 1);
    q.rightAnswer = q.firstOperand + q.secondOperand;
    q.rightIndex = static_cast<size_t>(random.Range(0, static_cast<int>(buttonCount)));
    q.answers.assign(buttonCount, 0);
    q.answers[q.rightIndex] = q.rightAnswer;
    std::set<int> used{q.rightAnswer};
    for (size_t i = 0; i < buttonCount; ++i) {
        if (i == q.rightIndex) continue;
        int answer = 0;
        do {
            answer = random.Range(MinAnswer, MaxAnswer + 1);
        } while (used.count(answer) > 0);
        used.insert(answer);
        q.answers[i] = answer;
    }
    return q;
}

}  // namespace app
