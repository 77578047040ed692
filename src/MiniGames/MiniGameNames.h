#pragma once
// The game names live with the other shared name tables.
#include "Common/MiniGameNames.h"
