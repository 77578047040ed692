/*
 * Turns a progress report into a bar fill of 0 to 1 and a whole-number text.
 */
#include "UI/Views/Loading/LoadingView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"

namespace app {

void LoadingView::UpdateLoadingBar(const DownloadingProgress& progress) {
    value_ = progress.Percent();
    // A total of 0 bytes gives NaN or infinity, which clamp would not reliably tame, so the bar
    // shows empty.
    if (progressBar) progressBar->SetFillAmount(std::isfinite(value_) ? std::clamp(value_ / 100.0f, 0.0f, 1.0f) : 0.0f);
    if (progressText) progressText->SetText(ProgressText(value_));
}

std::string LoadingView::ProgressText(float percent) {
    int shown = 0;
    // Truncated, so 99.7 shows as "99/100%".
    if (std::isfinite(percent)) shown = static_cast<int>(std::clamp(std::trunc(percent), 0.0f, 100.0f));
    return std::to_string(shown) + "/100%";
}

}  // namespace app
