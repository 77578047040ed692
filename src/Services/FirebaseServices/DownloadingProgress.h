#pragma once
#include <cstdint>

namespace app {

// Progress of one batch of clip downloads, across its files. One record is kept by the storage service and
// updated in place, so receivers may hold on to it. Main thread only.
struct DownloadingProgress {
    int64_t DownloadedBytes = 0;
    int64_t TotalBytes = 0;

    // 0 while nothing is known about the batch's size.
    float Percent() const {
        return TotalBytes > 0 ? static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes) * 100.0f : 0.0f;
    }
};

}  // namespace app
