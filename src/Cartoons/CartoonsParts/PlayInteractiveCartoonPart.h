#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Cartoons/CartoonsParts/ClipRetry.h"
#include "Cartoons/CartoonsParts/ICartoonCurtain.h"
#include "Cartoons/CartoonsParts/ICartoonPart.h"
#include "Cartoons/InteractiveNames.h"
#include "Cartoons/Interactives/InteractiveFactory.h"
#include "engine/scene/Ref.h"

namespace app {

// The part of one question moment. Its preparation has the question's three answer clips downloaded when
// missing (in the foreground retrying like a clip part, see ClipRetry) and builds the question object
// hidden; playing closes the curtain, makes sure the answer clips are on the device with the loading view,
// shows the question, opens the curtain, lets the child answer until the right answer's clip has played,
// removes the question and closes the curtain again; the next part's start opens it. A question object that
// cannot be built (no template, no data) is logged and the question skipped. Main thread; owned by a
// shared_ptr.
class PlayInteractiveCartoonPart final : public ICartoonPart,
                                         public std::enable_shared_from_this<PlayInteractiveCartoonPart> {
public:
    PlayInteractiveCartoonPart(InteractiveNames interactiveName, InteractiveFactory& interactiveFactory,
                               std::shared_ptr<ICartoonCurtain> transition, ICartoonClips& clipsLoader,
                               ViewService& viewService, IInternetConnection& internetConnectionService);

    bool IsCancelled() const override { return isCancelled_; }
    bool IsReadyToPlay() const override { return isReadyToPlay_; }
    std::string PartName() const override { return std::string(ToString(interactiveName_)); }
    engine::Task<> Preload(engine::CancellationToken cancellationToken, bool isBackgroundLoading = true) override;
    engine::Task<bool> Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Clear() override;
    void Mute() override {}

    Interactive* Question() const { return interactive_.Get(); }

private:
    InteractiveNames interactiveName_;
    std::map<InteractiveNames, std::vector<ClipNames>> interactiveClipNames_;
    InteractiveFactory& interactiveFactory_;
    std::shared_ptr<ICartoonCurtain> transition_;
    ICartoonClips& clipsLoader_;
    ClipRetry retry_;
    engine::Ref<Interactive> interactive_;
    engine::CancellationToken cancellationToken_;
    bool isReadyToPlay_ = false;
    bool isCancelled_ = false;
    bool isBuilding_ = false;
    bool skipped_ = false;
};

}  // namespace app
