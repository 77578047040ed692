#pragma once

namespace app::bath {

// A tray variant; Zone1 to Zone3 index the tray's variants and every per-variant picture. None is never a
// variant's zone.
enum class HandleItemZone { Zone1 = 0, Zone2 = 1, Zone3 = 2, None = 3 };

}  // namespace app::bath
