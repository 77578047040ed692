/*
 * Turns a resource name into a JSON path under the folder, so "menu" is read from menu.json, and
 * returns the result of ReadTextFile.
 */
#include "Platform/ContentTextResources.h"

#include "Extensions/FileExtensions.h"

namespace app {

std::optional<std::string> ContentTextResources::LoadText(const std::string& name) const {
    return ReadTextFile(folder_ / (name + ".json"));
}

}  // namespace app
