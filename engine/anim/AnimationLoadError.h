#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A rig or animator file that cannot be used: names the file and the field at fault ("animations.in.
// timelines[2].property") so the author can go straight to it.
class AnimationLoadError : public std::runtime_error {
public:
    AnimationLoadError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? std::string() : field + ": ") + problem),
          file_(std::move(file)),
          field_(std::move(field)) {}

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace engine
