#pragma once

namespace app::bath {

// The kinds of character a bath scene can hold; a greeting character and a bathed character of one kind
// belong together.
enum class BathCharacterType { Beaver = 0, Squirrel = 1, Raccoon = 2, Pomsy = 3 };

}  // namespace app::bath
