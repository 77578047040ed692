/*
 * Checks how memory boards are laid out and how their level data is validated and parsed. The
 * factory turns a grid size and a list of pictures into shuffled cards under the parent, drawing
 * from the fixture's random generator, so a test fixes the board by assigning a seeded one first.
 * One rule runs through the tests: rows times columns must be twice the number of listed pictures.
 * The factory throws when it is broken, while the level's own check returns a description of the
 * fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "MemoriesFixture.h"
#include "MiniGames/Memories/MemoriesLevelData.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::testing;
using C = LeafCharacters;

namespace {

struct GridCase {
    int rows;
    int columns;
    std::vector<C> characters;
};

}  // namespace

// Over many shuffles every picture lies on the board exactly twice per listing (never three times), the
// cards stand on the grid centred on the parent with row 0 lowest, and the parent takes the level's scale.
TEST_F(MemoriesFixture, EveryShuffledBoardHoldsCompletePairsOnTheGrid) {
    // A picture may be listed more than once, and each listing adds a pair: Frog listed twice
    // fills all four cells of a 2x2 board, and Tomato appears four times among the 16 cards of the
    // 4x4 one.
    const GridCase cases[] = {{2, 2, {C::Frog, C::Fish}},
                              {2, 3, {C::Bear, C::Bee, C::Wolf}},
                              {3, 4, {C::Ball, C::Comb, C::Book, C::Hat, C::Donut, C::Pizza}},
                              {2, 2, {C::Frog, C::Frog}},
                              {4, 4, {C::Tomato, C::Waffle, C::Cheese, C::Cookie, C::Tomato, C::Orange, C::Honey, C::Bee}}};
    for (const auto& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.rows << "x" << c.columns << " seed " << seed);
            random = SeededRandomGenerator(seed);
            LeafsMatrix grid = factory.Create(c.rows, c.columns, c.characters, {0.8f, 0.8f, 1.0f});

            std::map<C, int> listed, laid;
            for (C picture : c.characters) listed[picture] += 2;
            for (Leaf* leaf : grid.GetLeafsList()) laid[leaf->Character()] += 1;
            EXPECT_EQ(laid, listed);

            // Holds in every round only if the factory's list covers the current board alone,
            // without cards from earlier rounds.
            ASSERT_EQ(factory.Leafs().size(), static_cast<size_t>(c.rows * c.columns));
            for (int i = 0; i < c.rows; ++i) {
                for (int j = 0; j < c.columns; ++j) {
                    Leaf* leaf = grid.At(i, j);
                    EXPECT_EQ(factory.Leafs()[static_cast<size_t>(i * c.columns + j)].Get(), leaf) << "creation order";
                    engine::Vector3 p = leaf->GetTransform().LocalPosition();
                    // Neighbours stand 2 units apart and the offset centres the row: three columns
                    // give x = -2, 0, 2 and four give -3, -1, 1, 3. The same rule sets y from the
                    // row.
                    EXPECT_FLOAT_EQ(p.x, 2.0f * j - (c.columns - 1));
                    EXPECT_FLOAT_EQ(p.y, 2.0f * i - (c.rows - 1));
                }
            }
            EXPECT_FLOAT_EQ(parent.GetTransform().LocalScale().x, 0.8f);
            // The cards are removed and a frame is run so that the next seed starts with an empty
            // parent.
            grid.ForEach([](Leaf& leaf) { leaf.GetGameObject().Destroy(); });
            host.RunFrames(1);
        }
    }
}

// The same seed lays the same board: the shuffle is the shared generator's.
TEST_F(MemoriesFixture, ASeedReplaysItsBoard) {
    auto lay = [&](uint32_t seed) {
        random = SeededRandomGenerator(seed);
        std::vector<C> pictures;
        for (Leaf* leaf : factory.Create(3, 4, {C::Ball, C::Comb, C::Book, C::Hat, C::Donut, C::Pizza}, {1, 1, 1}).GetLeafsList())
            pictures.push_back(leaf->Character());
        return pictures;
    };
    EXPECT_EQ(lay(5), lay(5));
    // This holds for these two seeds, not for any pair: different seeds may shuffle to the same
    // board by chance, so changing the numbers or the generator can break it.
    EXPECT_NE(lay(5), lay(6));
}

// A board whose cells are not twice its pictures, or that names a picture without a sprite, is refused
// before any card is made.
TEST_F(MemoriesFixture, ABoardThatCannotBePairedIsRefusedWithoutCards) {
    factory.sprites.erase(C::Cookie);
    // The first four fail on the count: 4 cells for 2 cards, 4 for 6, 0 for 2 and 4 for none. The
    // last has the right count, 4 for 4, so only the missing Cookie sprite can refuse it.
    const GridCase bad[] = {{2, 2, {C::Frog}}, {2, 2, {C::Frog, C::Fish, C::Bee}}, {0, 2, {C::Frog}},
                            {2, 2, {}}, {2, 2, {C::Frog, C::Cookie}}};
    for (const auto& c : bad) {
        EXPECT_ANY_THROW(factory.Create(c.rows, c.columns, c.characters, {1, 1, 1}));
        // The checks must come before the first card is made; a throw halfway through would leave
        // children behind here.
        EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    }
}

// The level data's checks name what keeps a level from being played; a sound level passes.
TEST_F(MemoriesFixture, LevelDataFaultsAreNamed) {
    factory.sprites.erase(C::Cookie);
    struct Case {
        int rows, columns;
        std::vector<std::vector<C>> stages;
        const char* fault;  // empty: playable
    };
    // Stages are numbered from 0, so "stage 1" is the second one, whose single picture fills 2 of
    // 4 cells. A level without stages and a stage without pictures are separate faults.
    const Case cases[] = {
        {2, 2, {{C::Frog, C::Fish}, {C::Bear, C::Bee}}, ""},
        {2, 3, {{C::Frog, C::Fish}}, "are not twice"},
        {2, 2, {{C::Frog, C::Fish}, {C::Bee}}, "stage 1"},
        {2, 2, {}, "no stages"},
        {2, 2, {{}}, "no pictures"},
        {2, 2, {{C::Frog, C::Cookie}}, "Cookie has no sprite"},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto& level = MakeLevel("Level" + std::to_string(n++), c.rows, c.columns, c.stages);
        auto fault = level.FindDataFault(factory);
        if (*c.fault == '\0') {
            EXPECT_FALSE(fault) << *fault;
        } else {
            ASSERT_TRUE(fault) << c.fault;
            // Only a fragment is compared, so the message may be reworded around it.
            EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
        }
    }
}

TEST(MemoriesLevelData, ReadsLevelsAndRefusesUnknownNames) {
    auto data = MemoriesLevelData::Parse(R"({"levels": [{"difficulty": "Hard", "rowsCount": 2, "columnsCount": 2,
        "leafsSize": [0.5, 0.5, 1], "stages": [{"characters": ["Frog", "Frog"]}]}]})");
    ASSERT_EQ(data.levels.size(), 1u);
    EXPECT_EQ(data.levels[0].difficulty, LevelDifficultyType::Hard);
    // The JSON gives no memorization time, so 3 seconds is the default.
    EXPECT_FLOAT_EQ(data.levels[0].memorizationTime, 3.0f);
    EXPECT_FLOAT_EQ(data.levels[0].leafsSize.x, 0.5f);
    EXPECT_EQ(data.levels[0].stages[0].characters, (std::vector<C>{C::Frog, C::Frog}));
    EXPECT_THROW(MemoriesLevelData::Parse(R"({"levels": [{"difficulty": "Easy", "rowsCount": 2, "columnsCount": 2,
        "stages": [{"characters": ["Dragon"]}]}]})"), std::invalid_argument);
    EXPECT_THROW(MemoriesLevelData::Parse(R"({"levels": [{"difficulty": "Extreme"}]})"), std::invalid_argument);
    EXPECT_THROW(MemoriesLevelData::Parse("not json"), std::invalid_argument);
}
