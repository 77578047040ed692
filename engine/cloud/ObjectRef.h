#pragma once
#include <string>

namespace engine {

// Names one object of a file store by its path below the bucket root ("Android/EN/Clip_EN.mp4"). Made by
// FileStore::Reference, which accepts only relative paths of plain segments (no "..", ".", empty segments,
// backslashes or control characters), so a name can never reach outside the bucket.
struct ObjectRef {
    std::string path;
};

}  // namespace engine
