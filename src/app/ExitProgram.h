// The one way out: every Exit command calls it.
#pragma once

struct SettingsContext;

void ExitProgram(SettingsContext& st);
