// Makers of the plugin's objects, one per companion class; the exported factory calls them.
#pragma once

#include "companion/Companion.h"

#include <memory>

std::unique_ptr<clsIni> makeIni();
std::unique_ptr<clsList> makeList();
std::unique_ptr<clsTray> makeTray();
std::unique_ptr<clsMCI> makeMCI();
std::unique_ptr<clsVol> makeVol();
std::unique_ptr<clsFiles> makeFiles();
std::unique_ptr<clsCDex> makeCDex();
std::unique_ptr<clsID3> makeID3();
std::unique_ptr<clsGraph> makeGraph();
std::unique_ptr<clsMP3info> makeMP3info();
std::unique_ptr<clsReg> makeReg();

// Creates the object of that class name ("Olvex_v1.clsMCI"); null for an unknown name.
std::unique_ptr<CompanionObject> makeCompanionObject(const QString& className);
