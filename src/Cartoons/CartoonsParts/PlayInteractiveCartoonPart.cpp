/*
 * Runs a question moment in two stages that share interactive_ and the readiness flags. Preload
 * gets the answer clips onto the device and has the factory build the question object; Play then
 * closes the curtain, loads the clips again, shows the question, waits for its end and destroys
 * it. Both hold the part through shared_from_this across their waits, and Clear returns it to the
 * unprepared state, so Play relies on an earlier Preload.
 */
#include "Cartoons/CartoonsParts/PlayInteractiveCartoonPart.h"

#include <exception>
#include <functional>

#include "Cartoons/InteractiveClipNames.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

PlayInteractiveCartoonPart::PlayInteractiveCartoonPart(InteractiveNames interactiveName,
                                                       InteractiveFactory& interactiveFactory,
                                                       std::shared_ptr<ICartoonCurtain> transition,
                                                       ICartoonClips& clipsLoader, ViewService& viewService,
                                                       IInternetConnection& internetConnectionService)
    : interactiveName_(interactiveName),
      interactiveClipNames_(InteractiveClipNames::Table()),
      interactiveFactory_(interactiveFactory),
      transition_(std::move(transition)),
      clipsLoader_(clipsLoader),
      retry_(clipsLoader, viewService, internetConnectionService) {}

engine::Task<> PlayInteractiveCartoonPart::Preload(engine::CancellationToken cancellationToken,
                                                   bool isBackgroundLoading) {
    // Keeps the part alive until the coroutine ends, even if its owner drops it during a wait.
    auto keep = shared_from_this();
    auto entry = interactiveClipNames_.find(interactiveName_);
    if (entry == interactiveClipNames_.end()) {
        engine::Log::Error("Error. There is no such key.");
    } else {
        isCancelled_ = false;
        engine::Log::Info("Preload: {}", PartName());
        const std::vector<ClipNames> clips = entry->second;
        co_await retry_.Load(clips, isBackgroundLoading);
        // A background pass makes do with the one Load and goes on to build. A foreground pass
        // insists on the files, and when they stay missing it ends with isCancelled_ set and
        // builds nothing.
        if (!clipsLoader_.CheckIfContentDownloaded(clips) && !isBackgroundLoading) {
            bool downloaded = co_await retry_.UntilDownloaded(clips, cancellationToken, true);
            if (!downloaded) {
                engine::Log::Error("The answer clips of {} are not on the device; the cartoon stops", PartName());
                isCancelled_ = true;
                co_return;
            }
        }
    }
    if (isReadyToPlay_) co_return;
    // Another Preload is inside Create, so this one waits instead of building a second question.
    // If the part is still not ready afterwards, for example because Clear ran meanwhile, a
    // foreground caller builds it itself and a background caller leaves.
    if (isBuilding_) {
        std::function<bool()> building = [this] { return isBuilding_; };
        co_await engine::WaitWhile(building, cancellationToken);
        if (isReadyToPlay_ || isBackgroundLoading) co_return;
    }
    cancellationToken_ = cancellationToken;
    isBuilding_ = true;
    try {
        interactive_ = co_await interactiveFactory_.Create(interactiveName_);
        skipped_ = false;
    } catch (const std::exception& e) {
        engine::Log::Error("The question {} cannot be shown, it is skipped: {}", PartName(), e.what());
        // A failed build still ends with isReadyToPlay_ set; skipped_ then makes Play return true
        // without a question.
        skipped_ = true;
    }
    isBuilding_ = false;
    isReadyToPlay_ = true;
}

engine::Task<bool> PlayInteractiveCartoonPart::Play() {
    auto keep = shared_from_this();
    // Copied up front, since a later Preload may replace the member while this play is waiting.
    engine::CancellationToken token = cancellationToken_;
    co_await transition_->PlayIn();
    auto entry = interactiveClipNames_.find(interactiveName_);
    if (entry == interactiveClipNames_.end()) {
        engine::Log::Error("Error. There is no such key.");
    } else {
        engine::Log::Info("PlayInteractiveCartoon Contains Key");
        clipsLoader_.CancelDownload();
        co_await engine::Delay(1.0, token);
        // The task is kept so that the loading screen can be enabled before the wait on it.
        // Ordinary download errors are only logged and the question is still shown; cancellation
        // passes on to the caller.
        engine::Task<> load = clipsLoader_.LoadClips(entry->second, false);
        clipsLoader_.EnableLoadingScreen();
        try {
            co_await load;
        } catch (const engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("The answer clips of {} cannot be downloaded: {}", PartName(), e.what());
        }
    }
    Interactive* question = interactive_.Get();
    if (skipped_ || !question) {
        co_return true;
    }
    question->Show();
    question->Preload().Forget();
    co_await transition_->PlayOut();
    // Looked up again because the question may have been destroyed while the curtain was opening.
    if (Interactive* q = interactive_.Get()) co_await q->Play(token);
    interactiveFactory_.DestroyLastCreated();
    co_await transition_->PlayIn();
    co_return true;
}

void PlayInteractiveCartoonPart::Pause() {
    if (Interactive* q = interactive_.Get()) q->Pause();
}

void PlayInteractiveCartoonPart::Resume() {
    if (Interactive* q = interactive_.Get()) q->Resume();
}

void PlayInteractiveCartoonPart::Stop() {
    if (Interactive* q = interactive_.Get()) {
        q->Stop();
        interactiveFactory_.DestroyLastCreated();
    }
}

// Dropping isReadyToPlay_ is what lets the next Preload build a fresh question.
void PlayInteractiveCartoonPart::Clear() {
    interactiveFactory_.DestroyLastCreated();
    interactive_.Reset();
    isReadyToPlay_ = false;
}

}  // namespace app
