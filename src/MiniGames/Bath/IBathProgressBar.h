#pragma once

namespace app::bath {

// The bar of the current tool's work, 0 to 1.
class IBathProgressBar {
public:
    virtual ~IBathProgressBar() = default;
    // Clamped to 0..1.
    virtual void SetProgress(float value) = 0;
    virtual void Refresh() = 0;
    virtual void PlayCompletionSound() = 0;
    virtual void SetShown(bool shown) = 0;
};

}  // namespace app::bath
