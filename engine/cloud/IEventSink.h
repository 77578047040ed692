#pragma once
#include "engine/cloud/EventRecord.h"

namespace engine {

// Where the event clients put their events. Main thread.
class IEventSink {
public:
    virtual ~IEventSink() = default;
    virtual void Record(const EventRecord& event) = 0;
};

}  // namespace engine
