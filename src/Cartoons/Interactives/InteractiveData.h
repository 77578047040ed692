#pragma once
#include <utility>
#include <vector>

#include "Cartoons/Answers.h"
#include "Cartoons/InteractiveNames.h"
#include "Common/ClipNames.h"

namespace app {

// One question's data: its right answer and the clip each answer plays, in the asset's order. The empty
// record (Name None, CorrectAnswer Wolf, no clips) stands for a question the asset does not hold.
struct InteractiveData {
    InteractiveNames Name = InteractiveNames::None;
    Answers CorrectAnswer = Answers::Wolf;
    std::vector<std::pair<Answers, ClipNames>> AnswerClips;
};

}  // namespace app
