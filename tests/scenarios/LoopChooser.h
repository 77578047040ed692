#pragma once
#include <functional>
#include <optional>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"

namespace app::testing {

// The app's random generator in scenarios: seeded, so every run draws the same, and able to answer one chosen
// draw, so a test can make the random loop pick the game it needs next.
class LoopChooser final : public IRandomGenerator {
public:
    using IRandomGenerator::Range;
    // Answers the next draw over exactly `count` choices with `index`; other draws stay seeded.
    void AnswerNextDraw(int count, int index) { armed_ = Armed{count, index}; }

    int Range(int minInclusive, int maxExclusive) override {
        if (armed_ && minInclusive == 0 && maxExclusive == armed_->count) {
            int index = armed_->index;
            armed_.reset();
            return index;
        }
        return seeded_.Range(minInclusive, maxExclusive);
    }

private:
    struct Armed {
        int count;
        int index;
    };
    SeededRandomGenerator seeded_{20261226};
    std::optional<Armed> armed_;
};

}  // namespace app::testing
