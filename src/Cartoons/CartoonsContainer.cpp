/*
 * Turns the fixed script of each cartoon into part objects and hands out cartoons that play them.
 * The table is built on the first request and then kept, so later requests look up a finished
 * list. The three small makers pass the services of this container by reference into the parts, so
 * those services must outlive the parts as well as the container.
 */
#include "Cartoons/CartoonsContainer.h"

#include "Cartoons/CartoonsParts/PlayClipCartoonPart.h"
#include "Cartoons/CartoonsParts/PlayInteractiveCartoonPart.h"
#include "Cartoons/CartoonsParts/PlayMiniGameCartoonPart.h"
#include "engine/core/Log.h"

namespace app {

CartoonsContainer::CartoonsContainer(VideoPlayer& videoPlayer, MiniGamePlayer& miniGamePlayer,
                                     InteractiveFactory& interactiveFactory,
                                     std::shared_ptr<ICartoonCurtain> transition, ICartoonClips& clipsLoader,
                                     ViewService& viewService, IInternetConnection& internetConnectionService,
                                     engine::CancellationToken lifetime)
    : videoPlayer_(videoPlayer),
      miniGamePlayer_(miniGamePlayer),
      interactiveFactory_(interactiveFactory),
      transition_(std::move(transition)),
      clipsLoader_(clipsLoader),
      viewService_(viewService),
      internetConnectionService_(internetConnectionService),
      lifetime_(lifetime) {}

// The returned reference stays good for the life of the container, as the table is filled once and
// not replaced afterwards.
const std::map<CartoonNames, std::shared_ptr<const CartoonParts>>& CartoonsContainer::Cartoons() {
    engine::Log::Info("Cartoons Get");
    if (!cartoons_) cartoons_ = LoadData();
    return *cartoons_;
}

// The new cartoon has its own play state, but its parts are shared with earlier cartoons of the
// same name. Stopping or clearing one therefore also stops or clears the parts another one is
// playing. CartoonNames::None has no entry and gives a null pointer, so the caller has to check
// the result.
std::shared_ptr<ICartoon> CartoonsContainer::GetCartoon(CartoonNames cartoonName) {
    const auto& table = Cartoons();
    auto it = table.find(cartoonName);
    if (it == table.end()) {
        engine::Log::Error("Cannot find parts for cartoon: {}", ToString(cartoonName));
        return nullptr;
    }
    return std::make_shared<Cartoon>(cartoonName, it->second, clipsLoader_, viewService_, transition_);
}

std::shared_ptr<ICartoonPart> CartoonsContainer::Clip(ClipNames clip) {
    return std::make_shared<PlayClipCartoonPart>(videoPlayer_, clip, clipsLoader_, viewService_,
                                                 internetConnectionService_);
}

std::shared_ptr<ICartoonPart> CartoonsContainer::Interactive(InteractiveNames interactive) {
    return std::make_shared<PlayInteractiveCartoonPart>(interactive, interactiveFactory_, transition_, clipsLoader_,
                                                        viewService_, internetConnectionService_);
}

// Unlike the other two makers, this one passes the scene's lifetime token, because a mini-game
// part gets no token from the cartoon that it would listen to.
std::shared_ptr<ICartoonPart> CartoonsContainer::MiniGame(MiniGameNames miniGame) {
    return std::make_shared<PlayMiniGameCartoonPart>(miniGamePlayer_, miniGame, transition_, lifetime_);
}

std::map<CartoonNames, std::shared_ptr<const CartoonParts>> CartoonsContainer::LoadData() {
    using C = ClipNames;
    using Q = InteractiveNames;
    using G = MiniGameNames;
    std::map<CartoonNames, std::shared_ptr<const CartoonParts>> table;
    // Freezes the list once it is filled: the order of parts cannot change any more, though the
    // parts themselves keep their mutable play state. Adding a name twice would replace the first
    // list.
    auto add = [&table](CartoonNames name, CartoonParts parts) {
        table[name] = std::make_shared<const CartoonParts>(std::move(parts));
    };
    // The order in the braces is the order of play. The nine parts here equal the four of
    // FriboPart1 followed by the five of FriboPart2, but they are separate objects, so preparing a
    // clip in the full cartoon does not make it ready in the shorter one.
    add(CartoonNames::FriboFull,
        {Clip(C::Fribi_1), Interactive(Q::WhoEatsRaspberries), Clip(C::Fribi_2), MiniGame(G::PickRaspberries),
         Clip(C::Fribi_3), MiniGame(G::PollinationOfFlowers), Clip(C::Fribi_4), Interactive(Q::WhereDoesTheBeeLive),
         Clip(C::Fribi_5)});
    add(CartoonNames::FriboPart1,
        {Clip(C::Fribi_1), Interactive(Q::WhoEatsRaspberries), Clip(C::Fribi_2), MiniGame(G::PickRaspberries)});
    add(CartoonNames::FriboPart2, {Clip(C::Fribi_3), MiniGame(G::PollinationOfFlowers), Clip(C::Fribi_4),
                                   Interactive(Q::WhereDoesTheBeeLive), Clip(C::Fribi_5)});
    // Pomsy_1 appears in this list alone: the three shorter cartoons hold 3 + 3 + 2 = 8 parts and
    // start from Pomsy_2, against nine here. A change to a shared stretch has to be made in both
    // places.
    add(CartoonNames::PomsyFull,
        {Clip(C::Pomsy_1), Clip(C::Pomsy_2), Interactive(Q::AnimalThatCanJump), MiniGame(G::Frog), Clip(C::Pomsy_3),
         Interactive(Q::SelectWhatBunniesEat), MiniGame(G::PickCarrots), Clip(C::Pomsy_4),
         Interactive(Q::SelectTheBestLocationForTheBunny)});
    add(CartoonNames::PomsyPart1, {Clip(C::Pomsy_2), Interactive(Q::AnimalThatCanJump), MiniGame(G::Frog)});
    add(CartoonNames::PomsyPart2, {Clip(C::Pomsy_3), Interactive(Q::SelectWhatBunniesEat), MiniGame(G::PickCarrots)});
    add(CartoonNames::PomsyPart3, {Clip(C::Pomsy_4), Interactive(Q::SelectTheBestLocationForTheBunny)});
    return table;
}

}  // namespace app
