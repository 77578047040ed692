/*
 * Answers a drop on the picture with sound and animation and counts the shapes set in place; the
 * caller has already decided whether the drop is right.
 */
#include "MiniGames/Forms/Basket.h"

#include <stdexcept>
#include <string>

#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"

namespace app {

Groove* Basket::GrooveOf(ShapeType type) const {
    for (Groove* groove : grooves) {
        if (groove->GetShapeType() == type) return groove;
    }
    return nullptr;
}

void Basket::PutRight(Shape& shape) {
    // The lookup precedes all effects, so a missing groove throws before any sound or count
    // change.
    Groove* groove = GrooveOf(shape.Type());
    if (!groove) throw std::logic_error(std::string("the picture has no groove for ") + std::string(ToString(shape.Type())));
    if (audioService_) audioService_->Play("SmallWin", SoundSource::MiniGame, 1.0f);
    if (animator) animator->SetTrigger("Right" + std::string(ToString(shape.Type())));
    shape.PlayRightAnimation();
    groove->PutShape(shape);
    ++countShapesInside_;
}

void Basket::PutWrong(Shape& shape) {
    if (audioService_) audioService_->Play("wrong_answer", SoundSource::MiniGame, 1.0f);
    // The trigger is named after the groove under the shape, not after the shape, and the break
    // keeps it to one if two areas overlap.
    for (Groove* groove : grooves) {
        if (groove->IsInside(shape, false)) {
            if (animator) animator->SetTrigger("Wrong" + std::string(ToString(groove->GetShapeType())));
            break;
        }
    }
    shape.PlayWrongAnimation();
}

}  // namespace app
