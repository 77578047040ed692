#pragma once
#include <map>
#include <memory>
#include <optional>

#include "Cartoons/CartoonsParts/Cartoon.h"
#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Cartoons/CartoonsParts/ICartoonCurtain.h"
#include "Cartoons/InteractiveNames.h"
#include "Cartoons/Interactives/InteractiveFactory.h"
#include "Common/ClipNames.h"
#include "Common/MiniGameNames.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/CartoonPlaying/ICartoonsContainer.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "UI/Views/ViewService.h"

namespace app {

// The seven cartoons of the app, each an ordered list of clip, question and mini-game parts, built on first
// use and kept as long as the cartoon scene that made this container. Every cartoon has part objects of its
// own; every Cartoon made for a name shares that name's list. `lifetime` is the scene's: the mini-game
// parts' waits end with it.
class CartoonsContainer final : public ICartoonsContainer {
public:
    CartoonsContainer(VideoPlayer& videoPlayer, MiniGamePlayer& miniGamePlayer, InteractiveFactory& interactiveFactory,
                      std::shared_ptr<ICartoonCurtain> transition, ICartoonClips& clipsLoader, ViewService& viewService,
                      IInternetConnection& internetConnectionService, engine::CancellationToken lifetime = {});

    // Logs "Cartoons Get" on every access.
    const std::map<CartoonNames, std::shared_ptr<const CartoonParts>>& Cartoons();
    // A new cartoon over the name's parts; none, with an error line, for a name without parts.
    std::shared_ptr<ICartoon> GetCartoon(CartoonNames cartoonName) override;

private:
    std::map<CartoonNames, std::shared_ptr<const CartoonParts>> LoadData();
    std::shared_ptr<ICartoonPart> Clip(ClipNames clip);
    std::shared_ptr<ICartoonPart> Interactive(InteractiveNames interactive);
    std::shared_ptr<ICartoonPart> MiniGame(MiniGameNames miniGame);

    VideoPlayer& videoPlayer_;
    MiniGamePlayer& miniGamePlayer_;
    InteractiveFactory& interactiveFactory_;
    std::shared_ptr<ICartoonCurtain> transition_;
    ICartoonClips& clipsLoader_;
    ViewService& viewService_;
    IInternetConnection& internetConnectionService_;
    engine::CancellationToken lifetime_;
    std::optional<std::map<CartoonNames, std::shared_ptr<const CartoonParts>>> cartoons_;
};

}  // namespace app
