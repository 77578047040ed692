#pragma once
#include <string>
#include <vector>

#include "engine/cloud/EventRecord.h"

namespace app {

// A parameter of an analytics event: a name and a text or 64-bit integer value.
using AnalyticsParameter = engine::EventParameter;

// One report for the analytics service. Each event class builds its name and parameters afresh on every
// read from the values it was made with, so an event can be sent or printed any number of times.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;
    virtual std::string Name() const = 0;
    virtual std::vector<AnalyticsParameter> Parameters() const = 0;
    // "name: value" lines for diagnostics.
    virtual std::string ParametersToString() const = 0;

protected:
    // Booleans travel as the texts "True" and "False".
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace app
