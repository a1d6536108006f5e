// The one way out: every Exit command calls it.
#pragma once

class PlayerApp;

void ExitProgram(PlayerApp& app);
