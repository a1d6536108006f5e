// The eleven companion objects, created once by BindCompanion and held until the process ends.
#pragma once

#include "companion/Companion.h"

#include <memory>

struct Companion {
    std::unique_ptr<clsIni> oIni;
    std::unique_ptr<clsList> oList;
    std::unique_ptr<clsTray> oTray;
    std::unique_ptr<clsMCI> oMCI;
    std::unique_ptr<clsVol> oVol;
    std::unique_ptr<clsFiles> oFiles;
    std::unique_ptr<clsCDex> oCDex;
    std::unique_ptr<clsID3> oID3;
    std::unique_ptr<clsGraph> oGraph;
    std::unique_ptr<clsMP3info> oMP3Info;
    std::unique_ptr<clsReg> oReg;

    // True once every object exists.
    bool complete() const {
        return oIni && oList && oTray && oMCI && oVol && oFiles && oCDex && oID3 && oGraph &&
               oMP3Info && oReg;
    }
};
