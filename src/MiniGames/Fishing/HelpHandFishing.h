#pragma once
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app::fishing {

class Customer;
class Fish;
class Sea;

// The fishing hint: the hand follows the first fish of the sea that the customer wants and taps it; with no
// wish, or no such fish in the sea, it shows nothing.
class HelpHandFishing final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<Sea, Customer, IHelpHand>;

    void Construct(Sea& sea, Customer& customer, IHelpHand& helpHandService) {
        sea_ = &sea;
        customer_ = &customer;
        helpHandService_ = &helpHandService;
    }

    Fish* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    Sea* sea_ = nullptr;
    Customer* customer_ = nullptr;
};

}  // namespace app::fishing
