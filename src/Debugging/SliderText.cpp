#include "Debugging/SliderText.h"

#include <fmt/format.h>

#include <cmath>

namespace app {

void SliderText::UpdateValue(float value) {
    if (!text) return;
    // Adding zero turns the -0 of a small negative value into 0.
    text->SetText(fmt::format("{:.0f}", std::round(value) + 0.0f));
}

}  // namespace app
