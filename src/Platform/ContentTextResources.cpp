#include "Platform/ContentTextResources.h"

#include <fstream>
#include <sstream>

namespace app {

std::optional<std::string> ContentTextResources::LoadText(const std::string& name) const {
    std::ifstream in(folder_ / (name + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace app
