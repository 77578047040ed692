#pragma once
#include "Services/Audio/AudioService.h"
#include "UI/Effects/ViewBlur.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace app {

// The reward of a won game: the backdrop fades in, the win sound plays and the character appears; 0.6 s
// later a tap on the backdrop makes the character give five and the view closes 1 s after. Taps before
// that, and after the first accepted one, do nothing. Every wait ends with the view's object.
class GiveFiveView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::GiveFive;
    static constexpr double CanCloseDelay = 0.6;
    static constexpr double ClickDuration = 1.0;
    using ConstructInject = engine::Deps<AudioService>;
    void Construct(AudioService& audioService);

    engine::SkeletonAnimation* animator = nullptr;  // its object kept inactive until the backdrop is in
    ViewBlur* blur = nullptr;

    bool CanClose() const { return canClose_; }
    void PlayFadeAnimation();

protected:
    void Start() override;

private:
    engine::Task<> ShowCharacter();
    engine::Task<> GiveFiveAndClose();

    AudioService* audioService_ = nullptr;
    engine::Subscription blurClicked_;
    bool canClose_ = false;
};

}  // namespace app
