// The application may include the skin.
#pragma once

#include "skin/Upward.h"
