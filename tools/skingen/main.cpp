// zunovo-skingen: draws Zunovo's own skins and the test skins.
//   zunovo-skingen <skins folder> <test skins folder> [--preview <folder>]
// Everything is drawn in code; no picture, font or artwork comes from anywhere else.
#include "DrawnSkin.h"
#include "Preview.h"
#include "SkinFolder.h"
#include "TestSkins.h"

#include <QDir>

#include <cstdio>
#include <exception>

using namespace skingen;

namespace {

void writeShippedSkins(const QString& root, const QString& previews) {
    struct Shipped {
        SkinLook look;
        FolderStyle style;
    };
    // Pocket is stored 8-bit, as many skins in the wild are.
    FolderStyle eightBit;
    eightBit.format = BmpFormat::Indexed8;
    const Shipped shipped[] = {{zunovoLook(), {}}, {pocketLook(), eightBit}};
    for (const Shipped& entry : shipped) {
        const DrawnSkin skin = drawSkin(entry.look);
        writeSkinFolder(skin, QDir(root).filePath(entry.look.name), entry.style);
        if (!previews.isEmpty()) {
            QDir().mkpath(previews);
            composePreview(skin).save(QDir(previews).filePath(entry.look.name + ".png"));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && QString::fromLocal8Bit(argv[3]) == u"--preview")) {
        std::fprintf(stderr, "usage: %s <skins folder> <test skins folder> [--preview <folder>]\n",
                     argv[0]);
        return 2;
    }
    try {
        writeShippedSkins(QString::fromLocal8Bit(argv[1]),
                          argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString());
        writeTestSkins(QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zunovo-skingen: %s\n", failure.what());
        return 1;
    }
    return 0;
}
