// TEMPORARY: makers whose objects have not landed yet make nothing, so creating them fails.
// Each maker moves to its object's own file as that object lands; delete this file then.
#include "PluginObjects.h"

std::unique_ptr<clsList> makeList() {
    return nullptr;
}
std::unique_ptr<clsID3> makeID3() {
    return nullptr;
}
std::unique_ptr<clsMP3info> makeMP3info() {
    return nullptr;
}
