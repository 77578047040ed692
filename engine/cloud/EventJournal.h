#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/cloud/HttpOptions.h"
#include "engine/cloud/IEventSink.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

// Appends every event as one JSON line to `events.jsonl` in the data folder. With a collector URL it also
// posts the lines not yet sent, in batches (newline-separated JSON, in recording order), on a worker thread;
// `events.sent` keeps the file offset up to which the collector has taken them, so events recorded while
// offline or before a crash are posted after the next start. A failed post leaves its events unsent and is
// tried again at the next Record or Flush. Main thread.
class EventJournal final : public IEventSink {
public:
    struct Options {
        std::string collectorUrl;  // empty: only the file
        HttpOptions http;
        size_t batchSize = 100;
    };

    EventJournal(std::filesystem::path folder, MainThreadQueue& queue, Options options);
    ~EventJournal() override;
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    void Record(const EventRecord& event) override;
    // Starts posting the unsent events when a collector is set and no post is running.
    void Flush();

    size_t UnsentCount() const;
    bool IsPosting() const;

    static std::string ToJsonLine(const EventRecord& event);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
