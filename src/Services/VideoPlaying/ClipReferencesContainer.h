#pragma once
#include <map>
#include <memory>
#include <string>

#include "Common/ClipNames.h"
#include "Services/VideoPlaying/MediaReference.h"

namespace app {

// The media reference of each (clip, language) pair, made on first request and kept for the whole run, so
// the same pair always gives the same reference. Main thread.
class ClipReferencesContainer {
public:
    const MediaReference& GetForLanguage(ClipNames clipName, const std::string& language);

private:
    std::map<std::string, std::map<ClipNames, std::unique_ptr<MediaReference>>> references_;
};

}  // namespace app
