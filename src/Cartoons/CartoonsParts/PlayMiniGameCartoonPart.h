#pragma once
#include <memory>
#include <string>

#include "Cartoons/CartoonsParts/ICartoonCurtain.h"
#include "Cartoons/CartoonsParts/ICartoonPart.h"
#include "Common/MiniGameNames.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

// The part that embeds a mini-game in the story: it closes the curtain, has the game played on top of the
// cartoon as a single game and reports back once the app has left the game. The curtain stays closed; the
// next part's start opens it. It holds nothing to prepare or release. Its play does not listen to the
// cartoon's token (a stop during the game lets the game's way back end it), only to `lifetime`, the cartoon
// scene's, so it never outlives the scene.
class PlayMiniGameCartoonPart final : public ICartoonPart {
public:
    PlayMiniGameCartoonPart(MiniGamePlayer& miniGamePlayer, MiniGameNames miniGameName,
                            std::shared_ptr<ICartoonCurtain> transition, engine::CancellationToken lifetime = {});

    bool IsCancelled() const override { return false; }
    bool IsReadyToPlay() const override { return true; }
    std::string PartName() const override { return std::string(ToString(miniGameName_)); }
    engine::Task<> Preload(engine::CancellationToken, bool) override { return engine::CompletedTask(); }
    engine::Task<bool> Play() override;
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    void Clear() override {}
    void Mute() override {}
    void Show() {}
    void Hide() {}

private:
    MiniGamePlayer& miniGamePlayer_;
    MiniGameNames miniGameName_;
    std::shared_ptr<ICartoonCurtain> transition_;
    engine::CancellationToken lifetime_;
};

}  // namespace app
