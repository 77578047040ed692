#pragma once
#include <filesystem>
#include <string>

#include "MainMapMenu/MainMapData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// The main map ("MainMenu"), built from its data file: the row of screens, each with its illustration, its
// dark overlay and its object groups (the bedtime and suggestion screens bring their own content); the map
// camera with the arrows, the swipe area and the views anchor under it, so they stay put while it glides;
// the map music; the analytics senders and the scroller. A data file that cannot be read leaves a map with
// no screens and an error in the log naming the file and the fault.
class MainMapScene {
public:
    static constexpr const char* CameraName = "MainMenuCamera";
    static constexpr const char* PreviousButtonName = "PreviousScreenButton";
    static constexpr const char* NextButtonName = "NextScreenButton";
    static constexpr const char* SwipeAreaName = "MapSwipeArea";
    static constexpr const char* DarkOverlayKey = "MainMap/Screens/DarkOverlay";
    // The overlay's picture is drawn at this scale (it is a tenth of a screen's size).
    static constexpr float OverlayScale = 10.0f;
    static constexpr const char* ArrowKey = "MainMap/ArrowNext";

    static std::filesystem::path DataFile();
    static std::string GroupObjectName(const std::string& group) { return "MapGroup_" + group; }
    static std::string ScreenObjectName(const std::string& screen) { return "MapScreen_" + screen; }

    static void Register(engine::SceneCatalog& catalog);
    // The map scene read from `dataFile` when it loads.
    static engine::SceneDefinition Definition(std::filesystem::path dataFile = DataFile());

    static void Build(engine::Scene& scene, const MainMapData& data);
    // The map's frame alone: camera, views anchor, music, senders and an empty scroller.
    static void BuildEmpty(engine::Scene& scene);
};

}  // namespace app
