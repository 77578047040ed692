#pragma once

namespace app::bath {

// The scene's backdrop: the bathroom, or the room with its carpet.
class IBackgroundSetter {
public:
    virtual ~IBackgroundSetter() = default;
    virtual void SetRoom() = 0;
    virtual void SetBath() = 0;
};

}  // namespace app::bath
