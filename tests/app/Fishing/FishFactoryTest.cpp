#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FishingFixture.h"

using namespace app;
using namespace app::fishing;
using namespace app::testing;

// A game's fish, made as the sea makes them (two in the sea, then a catch and a new fish, again and again),
// with fewer, as many and more pictures than fish: a new fish is of a type not swimming whenever one exists,
// the fish differ until every type has been used, the type list never runs dry, and the error line comes
// only when every type is swimming.
TEST(FishFactory, RefillsItsTypesAndRepeatsOnlyWhatMustBeRepeated) {
    constexpr int FishPerGame = 8;
    for (int spriteCount : {1, 2, 5, 8, 11}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(::testing::Message() << spriteCount << " pictures, seed " << seed);
            FishingFixture f({.sprites = spriteCount, .seed = seed});
            f.factory->Initialize();
            std::vector<std::string> made;
            size_t expectedErrors = 0;
            for (int i = 0; i < FishPerGame; ++i) {
                if (f.sea->Fishes().size() == 2) f.sea->KillFish(*f.sea->Fishes().front());
                std::set<std::string> swimming;
                for (auto* fish : f.sea->Fishes()) swimming.insert(fish->FishType());
                bool everyTypeSwims = static_cast<int>(swimming.size()) == spriteCount;
                expectedErrors += everyTypeSwims;
                Fish& fish = f.sea->CreateNewFish();
                if (!everyTypeSwims) {
                    EXPECT_EQ(swimming.count(fish.FishType()), 0u) << fish.FishType();
                }
                if (i < spriteCount) {
                    EXPECT_EQ(std::count(made.begin(), made.end(), fish.FishType()), 0)
                        << "a repeat before every type was used";
                }
                made.push_back(fish.FishType());
                EXPECT_FALSE(f.factory->AvailableFishes().empty());
            }
            EXPECT_EQ(f.host.Logs().CountContaining("There is no available fishes"), expectedErrors);
        }
    }
}
