#pragma once
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/anim/AnimationLoadError.h"

namespace engine {

// Walks one node of an animation file and checks its shape as it goes; every failure is an
// AnimationLoadError carrying the file and the dotted path of the node. Object keys keep their authored
// order (the order of animations is meaningful). The document must outlive the reader.
class AnimJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // Parses text; a syntax error is reported against the file.
    static Json ParseDocument(std::string_view text, const std::string& file);

    AnimJsonReader(const Json& node, std::string file, std::string path = {})
        : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    const Json& Node() const { return *node_; }

    bool Has(std::string_view key) const;
    AnimJsonReader Child(std::string_view key) const;  // required member
    AnimJsonReader At(size_t index) const;              // array element

    // Fails unless this node is an object whose keys are all in `allowed`.
    void ExpectObject(std::initializer_list<std::string_view> allowed) const;
    void ExpectObject() const;
    size_t ExpectArray() const;

    double Number() const;
    double NonNegative() const;
    int Integer() const;
    bool Bool() const;
    std::string String() const;

    // Optional members with defaults.
    double NumberOr(std::string_view key, double fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string fallback) const;

    // Calls f(key, reader) for each member of this object, in authored order.
    void ForEachMember(const std::function<void(const std::string&, const AnimJsonReader&)>& f) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const Json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
