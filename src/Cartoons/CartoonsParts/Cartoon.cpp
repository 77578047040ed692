/*
 * Runs the list of parts as one coroutine: prepare, wait until ready, silence the previous part,
 * play, and meanwhile prepare the next. One cancellation source made at the start of each play
 * serves the foreground and background preparations and the waits between them. Stop cancels that
 * source and then stops and clears the parts, and the stopped flag decides what Play reports once
 * the loop is left.
 */
#include "Cartoons/CartoonsParts/Cartoon.h"

#include <functional>

#include "engine/tasks/Delay.h"

namespace app {

Cartoon::Cartoon(CartoonNames name, std::shared_ptr<const CartoonParts> parts,
                 ICartoonClips& storageService, ViewService& viewService,
                 std::shared_ptr<ICartoonCurtain> transition)
    : name_(name),
      parts_(std::move(parts)),
      storageService_(storageService),
      viewService_(viewService),
      transition_(std::move(transition)) {}

engine::Task<bool> Cartoon::Play() {
    // The caller may drop its pointer while the play is suspended; this copy keeps the members
    // alive until the coroutine ends.
    auto keep = shared_from_this();
    cancellation_ = std::make_unique<engine::CancellationTokenSource>();
    engine::CancellationToken token = cancellation_->Token();
    isStopped_ = false;
    viewService_.SetCurrentView(ViewNames::None);

    ICartoonClips& storage = storageService_;
    std::function<bool()> loading = [&storage] { return storage.IsLoading(); };
    for (const std::shared_ptr<ICartoonPart>& part : *parts_) {
        if (!part) continue;
        // The task is held and not awaited yet, so that the loading view can be asked for and the
        // previous part paused before the wait begins.
        engine::Task<> preload = part->Preload(token, false);
        if (storage.IsLoading()) storage.EnableLoadingScreen();
        // currentPart_ is still the previous part here, so this freezes its picture while the new
        // one is prepared.
        Pause();
        co_await preload;
        if (currentPart_) prevCurrentPart_ = currentPart_;
        currentPart_ = part;

        co_await engine::WaitWhile(loading, token);
        // Stop sets the flag and clears the parts, so leaving the loop afterwards makes Play
        // report false.
        if (part->IsCancelled()) {
            Stop();
            break;
        }
        ICartoonPart* current = part.get();
        std::function<bool()> ready = [current] { return current->IsReadyToPlay(); };
        co_await engine::WaitUntil(ready, token);

        if (prevCurrentPart_) prevCurrentPart_->Mute();
        if (transition_->IsShovingNow()) transition_->PlayOut().Forget();
        engine::Task<bool> play = part->Play();
        // Muted a second time, now that the new part's play has been called.
        if (prevCurrentPart_) prevCurrentPart_->Mute();
        PreloadNextPart(*part);

        bool goOn = co_await play;
        if (!goOn) {
            Stop();
            break;
        }
        // A part may finish with true although Stop came while it played; without this check the
        // loop would go on to the next part.
        if (isStopped_) {
            Clear();
            co_return false;
        }
        if (storage.IsLoading()) storage.EnableLoadingScreen();
    }
    Clear();
    co_return !isStopped_;
}

// Finds the part by identity, not by name, and prepares its successor. After the last part there
// is nothing to do. The task is not awaited: when the successor's turn comes, its foreground
// preparation settles what is still open.
void Cartoon::PreloadNextPart(const ICartoonPart& part) {
    const CartoonParts& parts = *parts_;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].get() != &part) continue;
        if (i + 1 < parts.size() && parts[i + 1] && cancellation_)
            parts[i + 1]->Preload(cancellation_->Token(), true).Forget();
        return;
    }
}

void Cartoon::Pause() {
    if (currentPart_) currentPart_->Pause();
}

void Cartoon::Resume() {
    if (currentPart_) currentPart_->Resume();
}

// The token is cancelled before the parts are stopped, so a preparation waiting on it does not
// carry on with a part that has been cleared.
void Cartoon::Stop() {
    isStopped_ = true;
    storageService_.DisableLoading();
    if (cancellation_) cancellation_->Cancel();
    for (const auto& part : *parts_)
        if (part) part->Stop();
    Clear();
}

void Cartoon::Clear() {
    for (const auto& part : *parts_)
        if (part) part->Clear();
}

}  // namespace app
