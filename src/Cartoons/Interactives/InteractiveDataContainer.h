#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Cartoons/Interactives/InteractiveData.h"
#include "Common/AudioName.h"

namespace app {

// The question data asset: for each question its data, the key of its question-object template and the
// voice line that asks it. Read once at start-up from content/data/InteractiveDataContainer.json and bound
// by instance in the project.
class InteractiveDataContainer {
public:
    std::vector<InteractiveData> interactives;
    std::map<InteractiveNames, std::string> interactivesAssets;
    std::map<InteractiveNames, AudioName> interactivesSoundsAssets;

    // Throws std::invalid_argument naming what is wrong: an unknown name, an answer clip that is not one of
    // the question's own three, a right answer without a clip, or a question listed twice.
    static InteractiveDataContainer Parse(const std::string& jsonText);
    static InteractiveDataContainer LoadFile(const std::filesystem::path& file);
    // The built asset; an unreadable one is logged and leaves every question out (each is then skipped).
    static InteractiveDataContainer LoadBuilt();

    const std::vector<InteractiveData>& Interactives() const { return interactives; }
    // The first entry of that name, or the empty record.
    InteractiveData GetInteractive(InteractiveNames name) const;
    // The question's voice line, or the AudioName of value 0 without one.
    AudioName GetInteractiveSound(InteractiveNames name) const;
};

}  // namespace app
