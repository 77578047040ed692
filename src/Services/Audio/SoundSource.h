#pragma once
#include "Common/SoundSource.h"
