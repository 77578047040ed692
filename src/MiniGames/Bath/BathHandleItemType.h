#pragma once

namespace app::bath {

// The tool the tray offers.
enum class BathHandleItemType { Wash = 0, Shower = 1, Comb = 2, Hairdryer = 3, Pajamas = 4 };

}  // namespace app::bath
