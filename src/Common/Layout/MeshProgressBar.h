#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// A bar drawn by stretching its line along x: empty when created, `progress` wide after SetProgress.
// OnFilled is raised on every SetProgress of 1 or more.
class MeshProgressBar : public engine::Component {
public:
    engine::Ref<engine::GameObject> progressLineAnchor;
    engine::Event<> OnFilled;

    void SetProgress(float progress);

protected:
    void Awake() override;

private:
    void Stretch(float x);
};

}  // namespace app
