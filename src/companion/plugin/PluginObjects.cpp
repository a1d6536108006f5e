/*
 * Maps a class name to a function that makes a new object of that class, handed to the caller as
 * its common base type.
 */
#include "PluginObjects.h"

#include <functional>
#include <map>

std::unique_ptr<CompanionObject> makeCompanionObject(const QString& className) {
    // Built on the first call and kept for later ones; the entries are functions, so nothing is
    // created until its name is asked for.
    static const std::map<QString, std::function<std::unique_ptr<CompanionObject>()>> makers = {
        {QStringLiteral("Olvex_v1.clsIni"), [] { return makeIni(); }},
        {QStringLiteral("Olvex_v1.clsList"), [] { return makeList(); }},
        {QStringLiteral("Olvex_v1.clsTray"), [] { return makeTray(); }},
        {QStringLiteral("Olvex_v1.clsMCI"), [] { return makeMCI(); }},
        {QStringLiteral("Olvex_v1.clsVol"), [] { return makeVol(); }},
        {QStringLiteral("Olvex_v1.clsFiles"), [] { return makeFiles(); }},
        {QStringLiteral("Olvex_v1.clsCDex"), [] { return makeCDex(); }},
        {QStringLiteral("Olvex_v1.clsID3"), [] { return makeID3(); }},
        {QStringLiteral("Olvex_v1.clsGraph"), [] { return makeGraph(); }},
        {QStringLiteral("Olvex_v1.clsMP3info"), [] { return makeMP3info(); }},
        {QStringLiteral("Olvex_v1.clsReg"), [] { return makeReg(); }},
    };
    // The name must match exactly, including case. An unknown name gives null, as does a maker
    // that returns null.
    const auto it = makers.find(className);
    return it == makers.end() ? nullptr : it->second();
}

std::unique_ptr<clsVol> makeVol() {
    return std::make_unique<clsVol>();
}
