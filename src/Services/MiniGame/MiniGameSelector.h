#pragma once
#include "Services/ActivitySelecting/MiniGameSelector.h"
