#pragma once
#include <vector>

#include "Services/Audio/AudioService.h"
#include "UI/Effects/ProgressBarIcon.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::grab_the_leaves {

class Leaf;

// The bar of collected leaves. Add promises the leaf the next free icon at once (so two quick taps take two
// icons), flies it there shrinking to leafSizeReduction over movingDuration, then hides it, sounds, fills the
// icon and raises OnCollect; OnFilled follows once, on the arrival that fills the bar. The flight ends with
// the leaf.
class LeavesProgressBar : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;

    std::vector<ProgressBarIcon*> icons;
    float movingDuration = 1.0f;
    AudioName audio = AudioName::ProgressBAr;
    float leafSizeReduction = 0.3f;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    bool IsFilled() const { return filledIcons_.size() >= icons.size(); }
    int UnFilledIconsCount() const { return static_cast<int>(icons.size()) - static_cast<int>(filledIcons_.size()); }
    engine::Task<> Add(Leaf& leaf);
    void Clear();

    engine::Event<Leaf&> OnCollect;
    engine::Event<> OnFilled;

private:
    AudioService* audioService_ = nullptr;
    std::vector<ProgressBarIcon*> filledIcons_;
    bool filledSended_ = false;
};

}  // namespace app::grab_the_leaves
