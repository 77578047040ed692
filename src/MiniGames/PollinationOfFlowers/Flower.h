#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"

namespace app {

// A closed flower the child taps (a button: tap filter, bounce). It is taken once the bee accepts it and
// pollinated once its opening has finished; OnPollinated is raised on that change only, so its glade hears
// of it once however often the flower is tapped.
class Flower : public UIButton {
public:
    engine::SpriteRenderer* openedIcon = nullptr;
    engine::SpriteRenderer* closedIcon = nullptr;
    float openingDuration = 2.0f;

    bool IsPollinated() const { return isPollinated_; }
    void SetPollinated(bool value);
    bool IsTaken() const { return isTaken_; }
    void MarkTaken() { isTaken_ = true; }

    // Cross-fades the two pictures over openingDuration; ends with the flower.
    engine::Task<> Fade(float openValue, float closeValue);
    engine::Task<> Open() { return Fade(1.0f, 0.0f); }
    engine::Task<> Close() { return Fade(0.0f, 1.0f); }

    engine::Event<Flower&> OnFlowerClicked;
    engine::Event<> OnPollinated;

protected:
    engine::Task<> DoClickAction() override;

private:
    bool isPollinated_ = false;
    bool isTaken_ = false;
};

}  // namespace app
