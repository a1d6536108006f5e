// The play state as the program speaks of it.
#pragma once

enum class PlayState { Stopped, Playing, Paused };
