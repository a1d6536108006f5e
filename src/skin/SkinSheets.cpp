/*
 * Maps each sheet name to the image member that holds it, returning a reference, so a sheet
 * replaced by a later load is seen through it.
 */
#include "skin/SkinSheets.h"

const QImage& SkinSheets::operator[](Sheet sheet) const {
    switch (sheet) {
    case Sheet::Background:
        return Background;
    case Sheet::Monoster:
        return Monoster;
    case Sheet::Cbuttons:
        return Cbuttons;
    case Sheet::Shufrep:
        return Shufrep;
    case Sheet::Text:
        return Text;
    case Sheet::Pledit:
        return Pledit;
    case Sheet::Posbar:
        return Posbar;
    case Sheet::Titlebar:
        return Titlebar;
    case Sheet::Volume:
        return Volume;
    case Sheet::Numbers:
        return Numbers;
    case Sheet::Balance:
        return Balance;
    case Sheet::Eqmain:
        return Eqmain;
    case Sheet::EqEx:
        return EqEx;
    }
    // Reached only by a value outside the enum; the switch names every sheet.
    return Background;
}
