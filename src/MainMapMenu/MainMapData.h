#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "UI/Views/SelectActivity/ActivitySelectingData.h"

namespace app {

// The map's scene content as the art data describes it: the screens from left to right, each with its
// illustration, its dark flag and its tappable groups. Positions are in the illustration's units (origin at
// its centre, y up); an object's position is relative to its group's centre.
struct MainMapData {
    struct Object {
        // A rig below the content folder without its extension, "anims/map_fribo".
        std::string rig;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
        std::string active = "active";
        std::string idle = "idle";
    };
    struct Group {
        std::string name;
        // The analytics value of the group's taps; empty when its taps are not reported.
        std::string event;
        ActivitySelectingData activity;
        bool clickable = true;
        float x = 0.0f;
        float y = 0.0f;
        float tapWidth = 0.0f;
        float tapHeight = 0.0f;
        std::vector<Object> objects;
    };
    struct Screen {
        std::string name;
        std::string picture;
        bool dark = false;
        std::vector<Group> groups;
    };

    // The screens the map has, in order: the screen-view names its analytics send.
    static const std::vector<std::string_view>& ScreenNames();

    std::vector<Screen> screens;

    // Throws MainMapDataError naming `file` and the faulty entry: text that is no JSON, a screen missing or
    // out of order, an unknown cartoon, game or analytics value, a group without objects or tap area.
    static MainMapData Parse(std::string_view text, const std::string& file);
    static MainMapData LoadFile(const std::filesystem::path& path);
};

class MainMapDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
