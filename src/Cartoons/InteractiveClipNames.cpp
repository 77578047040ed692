/*
 * Maps each question to its answer clips through one shared table, which the question parts and
 * the question objects both use to decide what to download.
 */
#include "Cartoons/InteractiveClipNames.h"

namespace app {

const std::map<InteractiveNames, std::vector<ClipNames>>& InteractiveClipNames::Table() {
    using C = ClipNames;
    using I = InteractiveNames;
    // Built once, on the first call, and constant from then on, so the returned reference stays
    // valid for the rest of the program. A new question needs a row here; without one, callers
    // find no clips and log a missing key.
    static const std::map<I, std::vector<C>> table{
        {I::WhoEatsRaspberries,
         {C::Interactive_WhoEatsRaspberries_1, C::Interactive_WhoEatsRaspberries_2, C::Interactive_WhoEatsRaspberries_3}},
        {I::WhereDoesTheBeeLive,
         {C::Interactive_WhereDoesTheBeeLive_1, C::Interactive_WhereDoesTheBeeLive_2,
          C::Interactive_WhereDoesTheBeeLive_3}},
        {I::AnimalThatCanJump,
         {C::Interactive_AnimalThatCanJump_1, C::Interactive_AnimalThatCanJump_2, C::Interactive_AnimalThatCanJump_3}},
        {I::SelectWhatBunniesEat,
         {C::Interactive_SelectWhatBunniesEat_1, C::Interactive_SelectWhatBunniesEat_2,
          C::Interactive_SelectWhatBunniesEat_3}},
        {I::SelectTheBestLocationForTheBunny,
         {C::Interactive_SelectTheBestLocationForTheBunny_1, C::Interactive_SelectTheBestLocationForTheBunny_2,
          C::Interactive_SelectTheBestLocationForTheBunny_3}},
    };
    return table;
}

std::vector<ClipNames> InteractiveClipNames::Of(InteractiveNames interactive) {
    const auto& table = Table();
    auto it = table.find(interactive);
    // Looks up without inserting: None has no row and gives an empty vector, WhoEatsRaspberries
    // gives a copy of its three clips.
    return it == table.end() ? std::vector<ClipNames>{} : it->second;
}

}  // namespace app
