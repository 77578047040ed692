/*
 * Keeps the cartoon, the answer, its correctness and the attempt number of one tap, and builds the
 * report from them on request.
 */
#pragma once
#include "Cartoons/Answers.h"
#include "Common/CartoonNames.h"
#include "Services/Analytics/AnalyticsEvent.h"

namespace app {

// One answer tapped in a cartoon question.
class CartoonChooseActionEvent final : public AnalyticsEvent {
public:
    // These keys are sent with the event, so renaming one changes what the analytics service
    // receives.
    static constexpr const char* CartoonParameter = "cartoon_name";
    static constexpr const char* ObjectParameter = "object_name";
    static constexpr const char* IsCorrectParameter = "is_correct";
    static constexpr const char* AttemptNumberParameter = "attempt_number";

    CartoonChooseActionEvent(CartoonNames cartoonNames, Answers answer, bool isCorrect, int attemptNumber)
        : cartoon_(cartoonNames), answer_(answer), isCorrect_(isCorrect), attemptNumber_(attemptNumber) {}

    // CartoonScreenActionEvent reports under this name too; the two differ only in their
    // parameters.
    std::string Name() const override { return "interactive_game_action"; }
    std::vector<AnalyticsParameter> Parameters() const override;
    std::string ParametersToString() const override;

private:
    CartoonNames cartoon_;
    Answers answer_;
    bool isCorrect_;
    int attemptNumber_;
};

}  // namespace app
