#pragma once
#include <vector>

#include "engine/cloud/IEventSink.h"

namespace engine {

// Keeps every event in memory, for tests.
class RecordingEventSink final : public IEventSink {
public:
    void Record(const EventRecord& event) override { records.push_back(event); }
    std::vector<EventRecord> records;
};

}  // namespace engine
