/*
 * Checks the order of levels that a chosen digit leads to, through a static function that needs no
 * game or scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MiniGames/FindNumbers/FindNumbersMiniGameLifeCycle.h"

using app::FindNumbersMiniGameLifeCycle;
using app::LevelNumbersType;

// A game plays three consecutive digits from the chosen one, wrapping past nine.
TEST(FindNumbersOrder, ThreeConsecutiveDigitsModuloTen) {
    using T = LevelNumbersType;
    struct Case {
        T start;
        std::vector<T> order;
    };
    // Seven is the last start that does not wrap (7, 8, 9); eight wraps on its third digit, as 8 +
    // 2 = 10 gives 0, and nine on its second.
    const Case cases[] = {{T::Zero, {T::Zero, T::First, T::Second}},
                          {T::Seventh, {T::Seventh, T::Eighth, T::Ninth}},
                          {T::Eighth, {T::Eighth, T::Ninth, T::Zero}},
                          {T::Ninth, {T::Ninth, T::Zero, T::First}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        EXPECT_EQ(FindNumbersMiniGameLifeCycle::GetThreeSequentialLevels(c.start), c.order);
    }
}
