#pragma once
#include "MiniGames/Bath/BathHandleItemType.h"
#include "MiniGames/Bath/HandleItemZone.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace app::bath {

// The one draggable tool as the phases and the tools' logic use it. Pressed is raised with the variant of
// the press once a press is accepted (the game's own handler first); Released whenever the tool is sent
// home. While Block is set presses are ignored.
class IBathTool {
public:
    virtual ~IBathTool() = default;
    virtual engine::Event<IBathTool&, HandleItemZone>& OnToolPressed() = 0;
    virtual engine::Event<>& OnToolReleased() = 0;
    virtual bool Block() const = 0;
    virtual void SetBlock(bool block) = 0;
    // Where the tool is in the scene; the tools measure their work by it.
    virtual engine::Vector3 Position() const = 0;
    virtual HandleItemZone CurrentZone() const = 0;
    virtual void SetupVisual(BathHandleItemType item) = 0;
    virtual void DoPunch() = 0;
    // The tool's object shown or hidden; a hidden tool takes no presses and still glides home.
    virtual void SetShown(bool shown) = 0;
};

}  // namespace app::bath
