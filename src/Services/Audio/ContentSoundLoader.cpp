/*
 * Loads sounds into the mixer's clip cache, either on the frame or on a worker. A worker's result
 * returns through the runtime's queue, which completes the waiting Load. The shared self_ pointer
 * tells queued results and the shutdown hook whether the loader still exists.
 */
#include "Services/Audio/ContentSoundLoader.h"

#include <exception>
#include <system_error>

#include "BuildPaths.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Delay.h"

namespace app {

ContentSoundLoader::ContentSoundLoader() : folder_(BERRYLAND_CONTENT_DIR) {}

// Clearing the shared pointer marks results still in the queue as ownerless, so they cancel their
// waits.
ContentSoundLoader::~ContentSoundLoader() {
    *self_ = nullptr;
    worker_.reset();
}

// An explicit mode wins; Auto picks the worker only when the runtime's clock is a RealClock.
bool ContentSoundLoader::DecodesInTheBackground(const engine::Runtime& runtime) const {
    if (longFiles_ != LongFiles::Auto) return longFiles_ == LongFiles::InTheBackground;
    return dynamic_cast<const engine::RealClock*>(&runtime.GetClock()) != nullptr;
}

// The key must take the same "Audio/" prefix as in Load: "tale" is cached as "Audio/tale".
void ContentSoundLoader::Release(const std::string& key) {
    engine::Runtime::Current().Service<engine::AudioMixer>().Clips().Remove("Audio/" + key);
}

void ContentSoundLoader::FinishBackgroundDecodes() {
    if (worker_) worker_->WaitIdle();
}

// The key is taken by value because the coroutine outlives the call and reads it after the first
// wait.
engine::Task<std::shared_ptr<const engine::AudioClip>> ContentSoundLoader::Load(std::string key) {
    co_await engine::NextFrame();
    auto& runtime = engine::Runtime::Current();
    auto& clips = runtime.Service<engine::AudioMixer>().Clips();
    const std::string cacheKey = "Audio/" + key;
    const std::filesystem::path file = folder_ / "Audio" / (key + ".ogg");
    std::error_code error;
    // With the error argument a missing file does not throw here; it goes on to the ordinary load
    // below.
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    // The limit is 512 * 1024 = 524288 bytes: a file of 524287 stays on the frame, one of 524288
    // may go to the worker. A cached clip needs no decoding, and no work is queued during
    // shutdown.
    if (clips.Find(cacheKey) || error || bytes < BackgroundDecodeBytes || runtime.ShuttingDown() ||
        !DecodesInTheBackground(runtime))
        co_return clips.Load(cacheKey, file);

    using Clip = std::shared_ptr<const engine::AudioClip>;
    // Shared, because the waiting coroutine and the worker's job both need it.
    auto done = std::make_shared<engine::CompletionSource<Clip>>();
    if (!worker_) {
        worker_ = std::make_unique<engine::WorkerThread>();
        // The hook holds the shared pointer instead of the loader, so it does nothing if the
        // loader went first.
        runtime.AddShutdownHook([self = self_] {
            if (*self) (*self)->worker_.reset();
        });
    }
    // The cache is safe on any thread; the result comes back through the main-thread queue.
    worker_->Submit([&clips, &queue = runtime.Queue(), self = self_, done, cacheKey, file] {
        std::exception_ptr failure;
        Clip clip;
        try {
            clip = clips.Load(cacheKey, file);
        } catch (...) {
            // An exception must not escape on the worker, so it is carried over and rethrown to
            // whoever awaits the load.
            failure = std::current_exception();
        }
        queue.Post([self, done, clip, failure] {
            // The app that asked has gone (the runtime drains its queue last): the wait ends as cancelled, so
            // the callers' frames unwind without touching what went.
            if (!*self)
                done->TrySetCanceled();
            else if (failure)
                done->TrySetException(failure);
            else
                done->TrySetResult(clip);
        });
    });
    co_return co_await done->Wait();
}

}  // namespace app
