#pragma once
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {

class Flower;

// The pollination hint: after an idle window the hand taps the first flower, over the glades in order,
// that is not pollinated yet (one still opening counts as not); with every flower done it shows nothing.
class HelpHandPollination final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand, Glades>;

    HelpHandPollination() { cooldown = 5; }
    void Construct(IHelpHand& helpHandService, Glades& glades) {
        helpHandService_ = &helpHandService;
        glades_ = &glades;
    }

    Flower* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    Glades* glades_ = nullptr;
};

}  // namespace app
