#pragma once
#include <string>

#include "Services/FirebaseServices/DownloadingProgress.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace app {

// The download's progress as a bar and a percentage. It never closes itself: its unit shows it for as long
// as the clip loader reports a running download.
class LoadingView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::Loading;

    engine::Image* progressBar = nullptr;  // filled horizontally by the percentage
    engine::TextLabel* progressText = nullptr;

    // Main thread.
    void UpdateLoadingBar(const DownloadingProgress& progress);
    // The slider's value: the last percentage as reported.
    float ProgressValue() const { return value_; }

    // "{0}/100%" with the percentage truncated toward zero and clamped to 0..100; not a number shows 0.
    static std::string ProgressText(float percent);

private:
    float value_ = 0.0f;
};

}  // namespace app
