// Skins made at test time: every sheet at its standard size filled with noise, so that a sprite
// cut from the wrong place never matches, written as BMP files of any depth; and the sprite
// tables, written out here again, to compose what a window must show without the painters.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

#include <functional>

namespace fixture {

// Noise that differs from sheet to sheet.
inline QImage noiseSheet(int w, int h, quint32 seed) {
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

struct StandardSheet {
    QString name;
    QSize size;
};

// The standard sheets of a skin, keyed by the file name they are written under.
inline QList<StandardSheet> standardSheets() {
    return {
        {"Main.bmp", {275, 116}},   {"Titlebar.bmp", {344, 87}}, {"Cbuttons.bmp", {136, 36}},
        {"Shufrep.bmp", {92, 85}},  {"Posbar.bmp", {307, 10}},   {"Volume.bmp", {68, 433}},
        {"Balance.bmp", {68, 433}}, {"Monoster.bmp", {58, 24}},  {"Numbers.bmp", {99, 13}},
        {"Nums_Ex.bmp", {108, 13}}, {"Text.bmp", {155, 18}},     {"Pledit.bmp", {280, 186}},
        {"Eqmain.bmp", {275, 315}}, {"Eq_ex.bmp", {275, 82}},
    };
}

// One skin to write: each sheet by file name; a name missing from the map is not written.
struct Skin {
    QMap<QString, QImage> sheets;
    QString pleditText; // empty: no pledit.txt
    QMap<QString, QByteArray> extraFiles;
};

inline Skin standardSkin(quint32 seed) {
    Skin skin;
    quint32 n = 0;
    for (const StandardSheet& sheet : standardSheets())
        skin.sheets.insert(sheet.name,
                           noiseSheet(sheet.size.width(), sheet.size.height(), seed * 100 + ++n));
    skin.pleditText = QStringLiteral("[Text]\r\nNormal=#112233\r\nCurrent=#FFFFFF\r\n"
                                     "NormalBG=#000000\r\nSelectedBG=#0000FF\r\n"
                                     "MbBG=#445566\r\nMbFG=#00FF00\r\nFont=Arial\r\n");
    return skin;
}

inline bool writeSkin(const QString& folder, const Skin& skin) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (auto it = skin.sheets.begin(); it != skin.sheets.end(); ++it) {
        if (!it.value().save(dir.filePath(it.key()), "BMP"))
            return false;
    }
    if (!skin.pleditText.isEmpty()) {
        QFile file(dir.filePath("pledit.txt"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(skin.pleditText.toUtf8());
    }
    for (auto it = skin.extraFiles.begin(); it != skin.extraFiles.end(); ++it) {
        QFile file(dir.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(it.value());
    }
    return true;
}

// Reads a sheet back as the engine must see it.
inline QImage readSheet(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// --- BMP files of every depth, written by hand ------------------------------------------------

enum class Bmp { Bits1, Bits4, Bits8, Bits24, Bits32, Rle4, Rle8 };

inline void put16(QByteArray& out, quint16 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 2);
}

inline void put32(QByteArray& out, quint32 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

// `image` must use no more colours than the depth holds; the palette is its colour table.
inline QByteArray encodeBmp(const QImage& source, Bmp kind) {
    const bool indexed = kind != Bmp::Bits24 && kind != Bmp::Bits32;
    const int bits = kind == Bmp::Bits1                        ? 1
                     : kind == Bmp::Bits4 || kind == Bmp::Rle4 ? 4
                     : kind == Bmp::Bits8 || kind == Bmp::Rle8 ? 8
                     : kind == Bmp::Bits24                     ? 24
                                                               : 32;
    const int colours = indexed ? 1 << bits : 0;
    const QImage image =
        indexed ? source.convertToFormat(QImage::Format_Indexed8, source.colorTable().isEmpty()
                                                                      ? QList<QRgb>{}
                                                                      : source.colorTable())
                : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QByteArray pixels;
    if (kind == Bmp::Rle8 || kind == Bmp::Rle4) {
        for (int y = h - 1; y >= 0; --y) {
            const uchar* line = image.constScanLine(y);
            int x = 0;
            while (x < w) {
                int run = 1;
                const int limit = 255;
                while (x + run < w && run < limit && line[x + run] == line[x])
                    ++run;
                pixels.append(char(run));
                pixels.append(char(kind == Bmp::Rle8 ? line[x] : (line[x] << 4 | line[x])));
                x += run;
            }
            pixels.append('\0').append('\0'); // end of line
        }
        pixels.append('\0').append('\1'); // end of bitmap
    } else {
        const int stride = ((w * bits + 31) / 32) * 4;
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(stride, '\0');
            for (int x = 0; x < w; ++x) {
                if (indexed) {
                    const int index = image.constScanLine(y)[x];
                    const int bit = x * bits;
                    row[bit / 8] = char(uchar(row[bit / 8]) | index << (8 - bits - bit % 8));
                } else {
                    const QRgb c = image.pixel(x, y);
                    const int at = x * bits / 8;
                    row[at] = char(qBlue(c));
                    row[at + 1] = char(qGreen(c));
                    row[at + 2] = char(qRed(c));
                }
            }
            pixels += row;
        }
    }
    QByteArray out("BM");
    const quint32 offset = 14 + 40 + 4 * colours;
    put32(out, offset + pixels.size());
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, kind == Bmp::Rle8 ? 1 : kind == Bmp::Rle4 ? 2 : 0);
    put32(out, quint32(pixels.size()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, quint32(colours));
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < image.colorCount() ? image.color(i) : 0;
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    return out + pixels;
}

// A picture of `colourCount` colours (runs and noise mixed), for the indexed depths.
inline QImage indexedPicture(int w, int h, int colourCount, quint32 seed) {
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    QRandomGenerator random(seed);
    for (int i = 0; i < colourCount; ++i)
        table.append(0xff000000u | (random.generate() & 0xffffffu));
    image.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(
                x, y, (x / 7 + y) % 3 == 0 ? (x / 5) % colourCount : random.bounded(colourCount));
    }
    return image;
}

// --- The sprite tables, for composing the expected windows ------------------------------------

// Copies like a bit-block transfer: 1:1, clipped to the source sheet and to the target.
inline void blit(QImage& target, const QImage& sheet, QRect source, QPoint dest,
                 QRect clip = QRect()) {
    const QRect inside = source.intersected(sheet.rect());
    const QPoint shifted = dest + (inside.topLeft() - source.topLeft());
    QPainter painter(&target);
    if (!clip.isNull())
        painter.setClipRect(clip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(shifted, sheet, inside);
}

// Paints the sprite at `source` (sized as the area) into the area at `area` of the window.
inline void sprite(QImage& window, const QImage& sheet, QPoint source, QRect area,
                   QSize size = QSize()) {
    blit(window, sheet, QRect(source, size.isValid() ? size : area.size()), area.topLeft(), area);
}

inline void blank(QImage& window, QRect area) {
    QPainter painter(&window);
    painter.fillRect(area, QColor(0, 0, 0));
}

} // namespace fixture
