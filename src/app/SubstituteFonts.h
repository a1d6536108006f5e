// The dialogs are laid out for Tahoma's metrics; where Debian's metric-compatible Tahoma
// (package fonts-wine) is installed outside fontconfig's folders, the program loads it itself.
#pragma once

void registerSubstituteFonts();
