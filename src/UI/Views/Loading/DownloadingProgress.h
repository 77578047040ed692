#pragma once
#include <cstdint>

namespace app {

// One progress report of a clip download.
struct DownloadingProgress {
    int64_t DownloadedBytes = 0;
    int64_t TotalBytes = 0;
    // Not a finite number when TotalBytes is 0.
    float Percent() const {
        return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes) * 100.0);
    }
};

}  // namespace app
