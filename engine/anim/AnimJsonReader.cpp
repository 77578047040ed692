/*
 * Turns JSON nodes into checked C++ values. Child, At and ForEachMember step down the document,
 * each handing on the file name and a longer path, while the typed getters test a node's kind
 * before converting it. A check that does not hold ends in Fail, which throws with the path
 * gathered so far, so callers need no error handling between steps.
 */
#include "engine/anim/AnimJsonReader.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

AnimJsonReader::Json AnimJsonReader::ParseDocument(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AnimationLoadError(file, "", fmt::format("not valid JSON ({})", e.what()));
    }
}

// A node that is not an object counts as lacking the key, so the getters with a fallback then
// return it instead of failing.
bool AnimJsonReader::Has(std::string_view key) const {
    return node_->is_object() && node_->contains(key);
}

AnimJsonReader AnimJsonReader::Child(std::string_view key) const {
    ExpectObject();
    std::string path = path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
    auto it = node_->find(key);
    // The temporary reader carries the absent member's path, so the error names the missing key
    // and not its parent. Fail does not return, so the end iterator is not dereferenced below.
    if (it == node_->end()) AnimJsonReader(*node_, file_, path).Fail("missing");
    return AnimJsonReader(*it, file_, std::move(path));
}

// With path "events", index 2 gives "events[2]". The index must be below the size that ExpectArray
// returned.
AnimJsonReader AnimJsonReader::At(size_t index) const {
    return AnimJsonReader(node_->at(index), file_, fmt::format("{}[{}]", path_, index));
}

void AnimJsonReader::ExpectObject() const {
    if (!node_->is_object()) Fail("expected an object");
}

void AnimJsonReader::ExpectObject(std::initializer_list<std::string_view> allowed) const {
    ExpectObject();
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        bool known = false;
        for (auto a : allowed) known = known || a == it.key();
        if (!known) {
            std::string path = path_.empty() ? it.key() : fmt::format("{}.{}", path_, it.key());
            AnimJsonReader(*node_, file_, path).Fail("unknown field");
        }
    }
}

size_t AnimJsonReader::ExpectArray() const {
    if (!node_->is_array()) Fail("expected an array");
    return node_->size();
}

double AnimJsonReader::Number() const {
    if (!node_->is_number()) Fail("expected a number");
    double v = node_->get<double>();
    if (!std::isfinite(v)) Fail("expected a finite number");
    return v;
}

double AnimJsonReader::NonNegative() const {
    double v = Number();
    if (v < 0) Fail(fmt::format("must not be negative (is {})", v));
    return v;
}

// A number written as 1.0 is stored as floating point and fails here, while 1 passes.
int AnimJsonReader::Integer() const {
    if (!node_->is_number_integer()) Fail("expected an integer");
    return node_->get<int>();
}

bool AnimJsonReader::Bool() const {
    if (!node_->is_boolean()) Fail("expected true or false");
    return node_->get<bool>();
}

std::string AnimJsonReader::String() const {
    if (!node_->is_string()) Fail("expected a string");
    return node_->get<std::string>();
}

// Only absence yields the fallback: a member that is present with the wrong type, null included,
// still fails.
double AnimJsonReader::NumberOr(std::string_view key, double fallback) const {
    return Has(key) ? Child(key).Number() : fallback;
}

bool AnimJsonReader::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? Child(key).Bool() : fallback;
}

std::string AnimJsonReader::StringOr(std::string_view key, std::string fallback) const {
    return Has(key) ? Child(key).String() : std::move(fallback);
}

void AnimJsonReader::ForEachMember(
    const std::function<void(const std::string&, const AnimJsonReader&)>& f) const {
    ExpectObject();
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        std::string path = path_.empty() ? it.key() : fmt::format("{}.{}", path_, it.key());
        f(it.key(), AnimJsonReader(*it, file_, std::move(path)));
    }
}

void AnimJsonReader::Fail(const std::string& problem) const {
    throw AnimationLoadError(file_, path_, problem);
}

}  // namespace engine
