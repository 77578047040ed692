/*
 * Builds the animation path for the tray variant in use, for example "Hairdryer3/Loop3" for "Loop"
 * in Zone3.
 */
#include "MiniGames/Bath/Hairdryer.h"

namespace app::bath {

std::string Hairdryer::FullName(const std::string& name) const {
    int n = _handleItemZone == HandleItemZone::Zone1 ? 1 : _handleItemZone == HandleItemZone::Zone3 ? 3 : 2;
    std::string number = std::to_string(n);
    return subFolderName + number + "/" + name + number;
}

}  // namespace app::bath
