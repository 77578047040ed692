#pragma once
#include <memory>
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "UI/Views/ParentalGate/ParentalGateAnswerButton.h"
#include "UI/Views/ParentalGate/ParentalGateCheck.h"
#include "UI/Views/ParentalGate/ParentalGateQuestion.h"
#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "UI/Views/ViewNames.h"
#include "UI/Views/PopUpView.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace engine {
class TextLabel;
}

namespace app {

// The adult check: a fresh sum at every showing with one answer per button. The first tap on any answer
// records whether it was right in this showing's check and closes the gate; there is no second try.
class ParentalGateView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::ParentalGate;
    using ConstructInject = engine::Deps<ParentalGateService, IRandomGenerator>;
    void Construct(ParentalGateService& parentalGateService, IRandomGenerator& random);

    std::vector<ParentalGateAnswerButton*> answerButtons;
    engine::TextLabel* firstOperandField = nullptr;
    engine::TextLabel* secondOperandField = nullptr;

    const ParentalGateQuestion& Question() const { return question_; }
    void CheckAnswer(int answer);

protected:
    // Needs its services: a gate without them would let every tap through unchecked.
    void Awake() override;

private:
    ParentalGateService* parentalGateService_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    ParentalGateQuestion question_;
    std::shared_ptr<ParentalGateCheck> check_;
    std::vector<engine::Subscription> answerClicks_;
};

}  // namespace app
