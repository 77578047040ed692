#pragma once
#include <map>
#include <vector>

#include "Cartoons/InteractiveNames.h"
#include "Common/ClipNames.h"

namespace app {

// The three answer clips of every question, _1 to _3 in clip order. Which answer plays which of them, and
// which answer is right, is question data (InteractiveDataContainer).
class InteractiveClipNames {
public:
    static const std::map<InteractiveNames, std::vector<ClipNames>>& Table();
    // The question's clips; empty for None or a value the table does not hold.
    static std::vector<ClipNames> Of(InteractiveNames interactive);
};

}  // namespace app
