/*
 * Maps a cartoon to an ordered list of parts, each a list of clip names, and asks the loader for
 * them part by part. A part with a single clip is a piece of the cartoon, and a part with three is
 * a question. RequestCartoonClips waits for one part before asking for the next, so the order of
 * the table is the order of loading. RequestFirstClips does not use the table and passes on the
 * loader's own list.
 */
#include "Placeholders/CartoonClipRequests.h"

#include "Services/VideoPlaying/ClipsLoader.h"

namespace app {
namespace {

using C = ClipNames;

// Each question is shared by a full cartoon and one of its parts, so both ask for the same clips.
// Having more than one clip is what sends a question to the list form of LoadClip.
const std::vector<C> WhoEatsRaspberries{C::Interactive_WhoEatsRaspberries_1, C::Interactive_WhoEatsRaspberries_2,
                                        C::Interactive_WhoEatsRaspberries_3};
const std::vector<C> WhereDoesTheBeeLive{C::Interactive_WhereDoesTheBeeLive_1, C::Interactive_WhereDoesTheBeeLive_2,
                                         C::Interactive_WhereDoesTheBeeLive_3};
const std::vector<C> AnimalThatCanJump{C::Interactive_AnimalThatCanJump_1, C::Interactive_AnimalThatCanJump_2,
                                       C::Interactive_AnimalThatCanJump_3};
const std::vector<C> SelectWhatBunniesEat{C::Interactive_SelectWhatBunniesEat_1, C::Interactive_SelectWhatBunniesEat_2,
                                          C::Interactive_SelectWhatBunniesEat_3};
const std::vector<C> SelectTheBestLocationForTheBunny{C::Interactive_SelectTheBestLocationForTheBunny_1,
                                                      C::Interactive_SelectTheBestLocationForTheBunny_2,
                                                      C::Interactive_SelectTheBestLocationForTheBunny_3};

}  // namespace

// FriboPart1, for example, gives three parts holding 1, 3 and 1 clips, five in all. None gives an
// empty list, so a request for it loads nothing.
std::vector<std::vector<ClipNames>> CartoonClipRequests::PartClips(CartoonNames cartoon) {
    switch (cartoon) {
        // FriboPart1 followed by FriboPart2 gives this same sequence, so a change here usually
        // belongs in one of them too.
        case CartoonNames::FriboFull:
            return {{C::Fribi_1}, WhoEatsRaspberries, {C::Fribi_2}, {C::Fribi_3}, {C::Fribi_4}, WhereDoesTheBeeLive,
                    {C::Fribi_5}};
        case CartoonNames::FriboPart1:
            return {{C::Fribi_1}, WhoEatsRaspberries, {C::Fribi_2}};
        case CartoonNames::FriboPart2:
            return {{C::Fribi_3}, {C::Fribi_4}, WhereDoesTheBeeLive, {C::Fribi_5}};
        // The three Pomsy parts in a row give this sequence without Pomsy_1, which is listed only
        // here.
        case CartoonNames::PomsyFull:
            return {{C::Pomsy_1}, {C::Pomsy_2}, AnimalThatCanJump, {C::Pomsy_3}, SelectWhatBunniesEat, {C::Pomsy_4},
                    SelectTheBestLocationForTheBunny};
        case CartoonNames::PomsyPart1:
            return {{C::Pomsy_2}, AnimalThatCanJump};
        case CartoonNames::PomsyPart2:
            return {{C::Pomsy_3}, SelectWhatBunniesEat};
        case CartoonNames::PomsyPart3:
            return {{C::Pomsy_4}, SelectTheBestLocationForTheBunny};
        case CartoonNames::None:
            break;
    }
    return {};
}

engine::Task<> CartoonClipRequests::RequestCartoonClips(ClipsLoader& loader, CartoonNames cartoon,
                                                        engine::CancellationToken token) {
    for (const auto& clips : PartClips(cartoon)) {
        // Cancellation is looked at only between parts. The token is not handed to the loader, so
        // a load already being awaited is not stopped by it; the loop just asks for no further
        // part.
        if (token.IsCancellationRequested()) co_return;
        // A clip part asks with the one-clip form, which gives way to a load already running; a question
        // part asks for its three answers together.
        if (clips.size() == 1) {
            co_await loader.LoadClip(clips.front(), false);
        } else {
            co_await loader.LoadClip(clips, false);
        }
    }
}

// The loader is held by reference while the load is awaited, so it has to outlive the task, also
// when the caller does not wait for it.
engine::Task<> CartoonClipRequests::RequestFirstClips(ClipsLoader& loader) {
    co_await loader.LoadClip(ClipsLoader::FirstClips(), true);
}

}  // namespace app
