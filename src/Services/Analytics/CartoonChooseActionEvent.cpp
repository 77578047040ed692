/*
 * Renders one cartoon answer twice, as typed parameters for sending and as text lines for
 * diagnostics.
 */
#include "Services/Analytics/CartoonChooseActionEvent.h"

#include <cstdint>

namespace app {

std::vector<AnalyticsParameter> CartoonChooseActionEvent::Parameters() const {
    return {{CartoonParameter, std::string(ToString(cartoon_))},
            {ObjectParameter, std::string(ToString(answer_))},
            {IsCorrectParameter, BoolText(isCorrect_)},
            {AttemptNumberParameter, static_cast<int64_t>(attemptNumber_)}};
}

std::string CartoonChooseActionEvent::ParametersToString() const {
    // The labels repeat the parameter constants as literals, so change both together.
    return std::string("cartoon_name: ") + std::string(ToString(cartoon_)) +
           "\nobject_name: " + std::string(ToString(answer_)) + "\nis_correct: " + BoolText(isCorrect_) +
           "\nattempt_number: " + std::to_string(attemptNumber_) + "\n";
}

}  // namespace app
