/*
 * Turns the map's JSON text into checked screens, groups and objects, or throws a MainMapDataError
 * that names the file and the place. LoadFile reads the text and hands it to Parse, which works
 * down the tree through ReadGroup and ReadObject. They share one Reader for typed access, and each
 * level extends a path string that serves the error messages. The first fault ends the parse, so a
 * caller gets complete data or none.
 */
#include "MainMapMenu/MainMapData.h"

#include <nlohmann/json.hpp>

#include "Common/CartoonNames.h"
#include "Common/MiniGameNames.h"
#include "Extensions/FileExtensions.h"
#include "Services/Analytics/InteractiveObjectActionEvent.h"

namespace app {
namespace {

using Json = nlohmann::json;

// Reads members of a JSON object with a type check. Where a fallback is given, it stands in only
// for an absent key: a key that is present with the wrong type, null included, still fails.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    // Throws in all cases, so the code after a failed check can use the iterator or optional
    // without testing it again.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw MainMapDataError(file_ + ": " + where + ": " + what);
    }

    const Json& Member(const Json& object, const std::string& where, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(where, std::string("\"") + key + "\" is missing");
        return *it;
    }
    std::string String(const Json& object, const std::string& where, const char* key) const {
        const Json& v = Member(object, where, key);
        if (!v.is_string()) Fail(where + "." + key, "not a text");
        return v.get<std::string>();
    }
    std::string String(const Json& object, const std::string& where, const char* key, const char* fallback) const {
        return object.contains(key) ? String(object, where, key) : fallback;
    }
    float Number(const Json& object, const std::string& where, const char* key) const {
        const Json& v = Member(object, where, key);
        if (!v.is_number()) Fail(where + "." + key, "not a number");
        return v.get<float>();
    }
    float Number(const Json& object, const std::string& where, const char* key, float fallback) const {
        return object.contains(key) ? Number(object, where, key) : fallback;
    }
    bool Bool(const Json& object, const std::string& where, const char* key, bool fallback) const {
        if (!object.contains(key)) return fallback;
        // On a const object, operator[] cannot add a missing key and its behaviour is then
        // undefined, so the contains check has to come first.
        const Json& v = object[key];
        if (!v.is_boolean()) Fail(where + "." + key, "not true or false");
        return v.get<bool>();
    }
    const Json& Array(const Json& object, const std::string& where, const char* key) const {
        const Json& v = Member(object, where, key);
        if (!v.is_array()) Fail(where + "." + key, "not a list");
        return v;
    }

private:
    // Held by reference, so the string must outlive the Reader; in Parse it is the caller's
    // argument, which lasts for the whole call.
    const std::string& file_;
};

// Extends a path by one list element. An empty start gets no dot: "screens" and 2 give screens[2],
// and from there "groups" and 0 give screens[2].groups[0].
std::string At(const std::string& where, const char* key, size_t i) {
    return where + (where.empty() ? "" : ".") + key + "[" + std::to_string(i) + "]";
}

// Only the rig is required; without the other keys the object sits at 0, 0 in its normal size with
// the animations "active" and "idle".
MainMapData::Object ReadObject(const Reader& r, const Json& j, const std::string& where) {
    if (!j.is_object()) r.Fail(where, "not an object");
    MainMapData::Object o;
    o.rig = r.String(j, where, "rig");
    if (o.rig.empty()) r.Fail(where + ".rig", "empty");
    o.x = r.Number(j, where, "x", 0.0f);
    o.y = r.Number(j, where, "y", 0.0f);
    o.scale = r.Number(j, where, "scale", 1.0f);
    o.active = r.String(j, where, "active", "active");
    o.idle = r.String(j, where, "idle", "idle");
    return o;
}

MainMapData::Group ReadGroup(const Reader& r, const Json& j, const std::string& where) {
    if (!j.is_object()) r.Fail(where, "not an object");
    MainMapData::Group g;
    g.name = r.String(j, where, "name");
    if (g.name.empty()) r.Fail(where + ".name", "empty");
    g.event = r.String(j, where, "event", "");
    // The name is only checked here and stays stored as text, so a misspelt one shows up at load
    // time. An absent or empty event is accepted.
    if (!g.event.empty() && !ParseEnum<InteractiveObjectActionEvent::Values>(g.event))
        r.Fail(where + ".event", "unknown map object value \"" + g.event + "\"");
    std::string cartoon = r.String(j, where, "cartoon", "");
    if (!cartoon.empty()) {
        auto value = ParseEnum<CartoonNames>(cartoon);
        if (!value) r.Fail(where + ".cartoon", "unknown cartoon \"" + cartoon + "\"");
        g.activity.cartoon = *value;
    }
    if (j.contains("miniGames")) {
        const Json& games = r.Array(j, where, "miniGames");
        for (size_t i = 0; i < games.size(); ++i) {
            std::string at = At(where, "miniGames", i);
            if (!games[i].is_string()) r.Fail(at, "not a text");
            auto game = ParseEnum<MiniGameNames>(games[i].get<std::string>());
            // None is refused although it is a value of the enum, so the list holds only real
            // games.
            if (!game || *game == MiniGameNames::None)
                r.Fail(at, "unknown mini-game \"" + games[i].get<std::string>() + "\"");
            g.activity.miniGames.push_back(*game);
        }
    }
    g.clickable = r.Bool(j, where, "clickable", true);
    g.x = r.Number(j, where, "x");
    g.y = r.Number(j, where, "y");
    g.tapWidth = r.Number(j, where, "tapWidth");
    g.tapHeight = r.Number(j, where, "tapHeight");
    // Written as "not greater than zero" so that NaN would fail along with zero and negative
    // sizes.
    if (!(g.tapWidth > 0.0f) || !(g.tapHeight > 0.0f)) r.Fail(where, "the tap area has no size");
    const Json& objects = r.Array(j, where, "objects");
    if (objects.empty()) r.Fail(where + ".objects", "a group needs at least one object");
    for (size_t i = 0; i < objects.size(); ++i) g.objects.push_back(ReadObject(r, objects[i], At(where, "objects", i)));
    return g;
}

}  // namespace

const std::vector<std::string_view>& MainMapData::ScreenNames() {
    // The order matters: Parse requires screen i of the file to carry name i. The list is built on
    // the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<std::string_view> names{"fribo_1",  "fribo_2",         "bedtime_story_1", "pomsy_1",
                                                     "pomsy_2", "bedtime_story_2", "inProgressScreen"};
    return names;
}

MainMapData MainMapData::Parse(std::string_view text, const std::string& file) {
    Reader r(file);
    // The last argument turns off the parser's exceptions: a syntax error comes back as a
    // discarded value and is then reported as a MainMapDataError like the other faults.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) r.Fail("(file)", "not valid JSON");
    if (!root.is_object()) r.Fail("(file)", "not an object");
    const Json& screens = r.Array(root, "(file)", "screens");
    const auto& names = ScreenNames();
    MainMapData data;
    for (size_t i = 0; i < screens.size(); ++i) {
        std::string where = At("", "screens", i);
        const Json& s = screens[i];
        if (!s.is_object()) r.Fail(where, "not an object");
        Screen screen;
        screen.name = r.String(s, where, "name");
        // Has to come before the name check, which indexes names by i: with seven names, an eighth
        // screen (i = 7) stops here instead of reading past the end.
        if (i >= names.size()) r.Fail(where, "the map has " + std::to_string(names.size()) + " screens");
        if (screen.name != names[i])
            r.Fail(where + ".name", "\"" + screen.name + "\" where screen \"" + std::string(names[i]) + "\" belongs");
        screen.picture = r.String(s, where, "picture");
        if (screen.picture.empty()) r.Fail(where + ".picture", "empty");
        screen.dark = r.Bool(s, where, "dark", false);
        if (s.contains("groups")) {
            const Json& groups = r.Array(s, where, "groups");
            for (size_t k = 0; k < groups.size(); ++k) screen.groups.push_back(ReadGroup(r, groups[k], At(where, "groups", k)));
        }
        data.screens.push_back(std::move(screen));
    }
    // The screens read so far all matched their places, so their count is the index of the first
    // missing one: a file with five screens is reported as lacking names[5], "bedtime_story_2".
    if (data.screens.size() < names.size())
        r.Fail("screens", "screen \"" + std::string(names[data.screens.size()]) + "\" is missing");
    return data;
}

MainMapData MainMapData::LoadFile(const std::filesystem::path& path) {
    auto text = ReadTextFile(path);
    // An unreadable file gives the same exception type as bad content, so callers have one error
    // to catch for both.
    if (!text) throw MainMapDataError(path.string() + ": cannot be read");
    return Parse(*text, path.string());
}

}  // namespace app
