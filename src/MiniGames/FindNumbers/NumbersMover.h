#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class PickedNumber;

// Flies a found digit to the panel, shrinking it away, one digit at a time.
class NumbersMover : public engine::Component {
public:
    // The flight's duration in seconds.
    float moveSpeed = 3.0f;
    bool Block = false;

    // Completes at once while another flight runs. However the flight ends (landed, cancelled, the digit
    // gone), the digit is hidden and left as it was before the flight, and the mover is free again; a
    // cancelled flight then ends with OperationCanceled.
    engine::Task<> MoveItem(PickedNumber& pickedItem, engine::Vector3 targetPos, engine::CancellationToken token);

protected:
    void OnDestroy() override;

private:
    engine::CancellationTokenSource destroyed_;
};

}  // namespace app
