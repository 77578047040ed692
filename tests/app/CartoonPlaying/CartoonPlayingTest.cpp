/*
 * Tests cartoon names, the selector and the player without a host or frames. One Record receives
 * state requests and analytics as well as the calls made on the fake cartoons, so a single list
 * shows their relative order. The fake container hands out cartoons whose play stays open until
 * the test completes, cancels or ends it through the source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/CartoonNames.h"
#include "Services/CartoonPlaying/CartoonPlayer.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "engine/tasks/CompletionSource.h"

using app::CartoonActionState;
using app::CartoonNames;

namespace {

struct Record final : app::ICartoonStateRequest, app::ICartoonAnalytics {
    std::vector<std::string> lines;
    void RequestCartoonState() override { lines.push_back("ChangeState(Cartoon)"); }
    void SendCartoonScreenAction(CartoonNames c, CartoonActionState s) override {
        // Indexed by the numeric value of the state, so the words must stay in the enum's order; a
        // further state needs a further word, or the read goes past the array.
        static const char* names[] = {"open", "done", "close"};
        lines.push_back(std::string(app::ToString(c)) + " " + names[static_cast<int>(s)]);
    }
};

struct Cartoon final : app::ICartoon {
    Record& record;
    engine::CompletionSource<bool> end;
    explicit Cartoon(Record& r) : record(r) {}
    // Stays pending until the test completes the source. Stop below merely records the call, so
    // stopping does not end the play by itself.
    engine::Task<bool> Play() override { return end.GetTask(); }
    void Pause() override { record.lines.push_back("Pause"); }
    void Resume() override { record.lines.push_back("Resume"); }
    void Stop() override { record.lines.push_back("Stop"); }
};

struct Cartoons final : app::ICartoonsContainer {
    Record& record;
    // Shares ownership with the player, which lets a test end the play of the cartoon most
    // recently handed out.
    std::shared_ptr<Cartoon> last;
    explicit Cartoons(Record& r) : record(r) {}
    std::shared_ptr<app::ICartoon> GetCartoon(CartoonNames name) override {
        // Stands for a name the table does not know; the player has to cope with the null, and the
        // last cartoon stays as it was.
        if (name == CartoonNames::None) return nullptr;
        return last = std::make_shared<Cartoon>(record);
    }
};

}  // namespace

TEST(CartoonNames, NamesAndValues) {
    EXPECT_EQ(app::EnumCount<CartoonNames>(), 8u);
    EXPECT_EQ(static_cast<int>(CartoonNames::FriboFull), 1);
    // Pins the numbers as well as the names, so inserting or reordering entries is noticed here.
    EXPECT_EQ(static_cast<int>(CartoonNames::PomsyPart3), 7);
    EXPECT_EQ(app::ToString(CartoonNames::PomsyFull), "PomsyFull");
    EXPECT_EQ(app::ParseEnum<CartoonNames>("FriboPart2"), CartoonNames::FriboPart2);
    // Parsing needs the whole name; a shared beginning is not enough.
    EXPECT_FALSE(app::ParseEnum<CartoonNames>("Fribo").has_value());
}

TEST(CartoonSelector, RemembersTheChoiceAndAsksForTheCartoonState) {
    Record record;
    app::CartoonSelector selector(record);
    EXPECT_EQ(selector.SelectedCartoon(), CartoonNames::FriboFull);
    selector.Select(CartoonNames::PomsyPart1);
    // Select changes the choice and asks for nothing; the single request at the end comes from
    // SelectAndPlay.
    EXPECT_TRUE(record.lines.empty());
    selector.SelectAndPlay(CartoonNames::FriboPart2);
    EXPECT_EQ(selector.SelectedCartoon(), CartoonNames::FriboPart2);
    EXPECT_EQ(record.lines, std::vector<std::string>{"ChangeState(Cartoon)"});
}

TEST(CartoonPlayer, ReportsOpenDoneAndCloseAroundTheCartoon) {
    Record record;
    auto cartoons = std::make_shared<Cartoons>(record);
    app::CartoonPlayer player(cartoons, record);
    player.Pause();
    player.Resume();
    EXPECT_TRUE(record.lines.empty()) << "nothing to pause before a play";

    auto play = player.Play(CartoonNames::PomsyFull);
    EXPECT_FALSE(play.IsCompleted());
    player.Pause();
    player.Resume();
    cartoons->last->end.TrySetResult(true);
    // With no frames to run, the player must continue inside TrySetResult for the play to be
    // complete already.
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(play.GetResult());
    // Stopping after a normal end still reaches the cartoon and reports the close; "done" came
    // earlier, from the true result.
    player.Stop();
    EXPECT_EQ(record.lines, (std::vector<std::string>{"PomsyFull open", "Pause", "Resume", "PomsyFull done", "Stop",
                                                      "PomsyFull close"}));
}

TEST(CartoonPlayer, AStoppedOrUnknownCartoonIsNotReportedDone) {
    struct Case {
        const char* name;
        bool play;
        CartoonNames cartoon;
        bool cancel;
        std::vector<std::string> lines;
        // The stopped cartoon's play ends normally (its embedded game came back) instead of cancelled.
        bool endsNormally = false;
    };
    const Case cases[] = {
        {"never played", false, CartoonNames::None, false, {"None close"}},
        {"unknown to the table", true, CartoonNames::None, false, {"None open", "None close"}},
        {"stopped while playing", true, CartoonNames::FriboPart1, true, {"FriboPart1 open", "Stop", "FriboPart1 close"}},
        {"stopped during its game", true, CartoonNames::PomsyPart1, false,
         {"PomsyPart1 open", "Stop", "PomsyPart1 close"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        auto cartoons = std::make_shared<Cartoons>(record);
        app::CartoonPlayer player(cartoons, record);
        // Left empty when the row does not play; such a task counts as completed, so the check
        // below holds for every row.
        engine::Task<bool> play;
        if (c.play) play = player.Play(c.cartoon);
        // Comes before the source is ended. FriboPart1 therefore logs "open", "Stop" and "close",
        // and the cancellation afterwards must add nothing, "done" least of all.
        player.Stop();
        if (c.cancel) cartoons->last->end.TrySetCanceled();
        if (c.endsNormally) cartoons->last->end.TrySetResult(false);
        EXPECT_TRUE(play.IsCompleted());
        // Only this row ends with a result of its own, the false set above, which must reach the
        // caller unchanged.
        if (c.endsNormally) {
            EXPECT_FALSE(play.GetResult());
        }
        EXPECT_EQ(record.lines, c.lines);
    }
}
