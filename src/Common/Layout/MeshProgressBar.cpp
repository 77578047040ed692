/*
 * Shows progress as the line's x scale, without clamping it, so 1.5 draws one and a half lengths.
 */
#include "Common/Layout/MeshProgressBar.h"

namespace app {

void MeshProgressBar::Awake() { Stretch(0.0f); }

void MeshProgressBar::SetProgress(float progress) {
    // Stretched first, so OnFilled handlers find the line already at its new length.
    Stretch(progress);
    if (progress >= 1.0f) OnFilled.Raise();
}

void MeshProgressBar::Stretch(float x) {
    if (auto* line = progressLineAnchor.Get()) line->GetTransform().SetLocalScale({x, 1.0f, 1.0f});
}

}  // namespace app
