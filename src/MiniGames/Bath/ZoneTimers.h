#pragma once
#include <cmath>
#include <utility>
#include <vector>

#include "MiniGames/Bath/WashZone.h"

namespace app::bath {

// The time the child has spent on each zone of one character, each capped at duration / zone count.
// The bubbles to change in a zone are taken upward, so a zone's first frame already changes one.
class ZoneTimers {
public:
    void Reset(const std::vector<WashZone*>& zones, float duration) {
        duration_ = duration;
        timePerZone_ = zones.empty() ? 0.0f : duration / static_cast<float>(zones.size());
        timers_.clear();
        for (auto* z : zones) timers_.emplace_back(z, 0.0f);
    }
    bool HasTimeLeft(const WashZone* zone) const { return Timer(zone) < timePerZone_; }
    // Adds a frame's time; the number of bubbles the zone's timer stands for now.
    int Add(const WashZone* zone, float seconds) {
        for (auto& [z, t] : timers_) {
            if (z != zone) continue;
            t += seconds;
            return static_cast<int>(std::ceil(t / timePerZone_ * static_cast<float>(zone->BubblesCount())));
        }
        return 0;
    }
    float Total() const {
        float sum = 0.0f;
        for (const auto& [z, t] : timers_) sum += t;
        return sum;
    }
    float Progress() const { return duration_ > 0.0f ? Total() / duration_ : 1.0f; }
    float TimePerZone() const { return timePerZone_; }

private:
    float Timer(const WashZone* zone) const {
        for (const auto& [z, t] : timers_)
            if (z == zone) return t;
        return 0.0f;
    }

    std::vector<std::pair<const WashZone*, float>> timers_;
    float duration_ = 0.0f;
    float timePerZone_ = 0.0f;
};

}  // namespace app::bath
