#pragma once
#include <memory>
#include <vector>

#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Cartoons/CartoonsParts/ICartoonCurtain.h"
#include "Cartoons/CartoonsParts/ICartoonPart.h"
#include "Common/CartoonNames.h"
#include "Services/CartoonPlaying/ICartoon.h"
#include "UI/Views/ViewService.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

using CartoonParts = std::vector<std::shared_ptr<ICartoonPart>>;

// Plays a cartoon's parts one after another. Each part is prepared in the foreground when its turn comes
// (the loading view is asked for while a download batch runs), the part that played before is paused and
// muted, the curtain is opened when a question or a game left it closed, and while the part plays the next
// one is prepared in the background, so clip follows clip without a gap.
//
// Play reports true only when every part has played; a part that gave up its preparation or reported false
// stops the cartoon, and a Stop from outside ends the play: with OperationCanceled when the play was waiting
// on its token, else (a mini-game part, which does not listen to it) once that part is over, reporting false.
// The part list belongs to the cartoon table and is shared by every Cartoon made for the name. Main thread;
// always owned by a shared_ptr (its play keeps it alive).
class Cartoon final : public ICartoon, public std::enable_shared_from_this<Cartoon> {
public:
    Cartoon(CartoonNames name, std::shared_ptr<const CartoonParts> parts, ICartoonClips& storageService,
            ViewService& viewService, std::shared_ptr<ICartoonCurtain> transition);

    CartoonNames Name() const { return name_; }
    engine::Task<bool> Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Clear();

    const std::shared_ptr<ICartoonPart>& CurrentPart() const { return currentPart_; }
    const CartoonParts& Parts() const { return *parts_; }

private:
    void PreloadNextPart(const ICartoonPart& part);

    CartoonNames name_;
    std::shared_ptr<const CartoonParts> parts_;
    ICartoonClips& storageService_;
    ViewService& viewService_;
    std::shared_ptr<ICartoonCurtain> transition_;
    std::shared_ptr<ICartoonPart> currentPart_;
    std::shared_ptr<ICartoonPart> prevCurrentPart_;
    bool isStopped_ = false;
    std::unique_ptr<engine::CancellationTokenSource> cancellation_;
};

}  // namespace app
