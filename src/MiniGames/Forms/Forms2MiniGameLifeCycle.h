#pragma once
#include "MiniGames/Forms/FormsMiniGameLifeCycle.h"

namespace app {

// The shape sorter's second entry: its own name and scene, the same game.
class Forms2MiniGameLifeCycle final : public FormsMiniGameLifeCycle {
public:
    using FormsMiniGameLifeCycle::FormsMiniGameLifeCycle;
    MiniGameNames GameName() const override { return MiniGameNames::Forms2; }
};

}  // namespace app
