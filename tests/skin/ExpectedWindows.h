// What the two skinned windows must show after a skin is applied, composed straight from the
// sheet files and the sprite tables (not through the painters).
#pragma once

#include "SkinFixture.h"

#include <QDir>

namespace fixture {

// The sheets of a skin folder as read from its files, names matched with case ignored.
struct SheetFiles {
    QImage main, titlebar, cbuttons, shufrep, text, pledit, posbar, volume, numbers, balance,
        monoster;
};

inline QString findIgnoringCase(const QString& folder, const QString& name) {
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(file);
    }
    return QString();
}

inline QImage sheetFile(const QString& folder, const QString& name) {
    const QString path = findIgnoringCase(folder, name);
    return path.isEmpty() ? QImage() : readSheet(path);
}

inline SheetFiles readSheetFiles(const QString& folder) {
    SheetFiles s;
    s.main = sheetFile(folder, "Main.bmp");
    s.titlebar = sheetFile(folder, "Titlebar.bmp");
    s.cbuttons = sheetFile(folder, "Cbuttons.bmp");
    s.shufrep = sheetFile(folder, "Shufrep.bmp");
    s.text = sheetFile(folder, "Text.bmp");
    s.pledit = sheetFile(folder, "Pledit.bmp");
    s.posbar = sheetFile(folder, "Posbar.bmp");
    s.volume = sheetFile(folder, "Volume.bmp");
    s.monoster = sheetFile(folder, "Monoster.bmp");
    s.numbers = sheetFile(folder, "Nums_Ex.bmp");
    if (s.numbers.isNull())
        s.numbers = sheetFile(folder, "Numbers.bmp");
    s.balance = sheetFile(folder, "Balance.bmp");
    if (s.balance.isNull())
        s.balance = s.volume;
    return s;
}

inline bool complete(const SheetFiles& s) {
    for (const QImage* image : {&s.main, &s.titlebar, &s.cbuttons, &s.shufrep, &s.text, &s.pledit,
                                &s.posbar, &s.volume, &s.numbers, &s.balance, &s.monoster})
        if (image->isNull())
            return false;
    return true;
}

// A volume or balance thumb: the rows below 422 when the sheet has them, else the fixed piece.
inline void volumeThumb(QImage& w, const QImage& sheet, QPoint at, int fixedX) {
    if (sheet.height() > 422)
        sprite(w, sheet, QPoint(15, 422), QRect(at, QSize(14, sheet.height() - 422)));
    else
        sprite(w, sheet, QPoint(fixedX, 406), QRect(at, QSize(14, 11)));
}

// The player window right after the skin is applied with nothing playing: lamps unlit, no
// text drawn yet, the playing indicators (digits, bit rate, frequency, position thumb) hidden
// so that the skin's own display shows where they go.
inline QImage expectedPlayer(const SheetFiles& s) {
    QImage w(275, 116, QImage::Format_RGB32);
    w.fill(Qt::black);
    blit(w, s.main, s.main.rect(), QPoint(0, 0));
    blit(w, s.titlebar, QRect(27, 0, 275, 14), QPoint(0, 0));
    blit(w, s.posbar, QRect(0, 0, 248, s.posbar.height()), QPoint(16, 72));
    sprite(w, s.titlebar, {0, 0}, {6, 3, 9, 9});
    sprite(w, s.titlebar, {9, 0}, {244, 3, 9, 9});
    sprite(w, s.titlebar, {0, 18}, {254, 3, 9, 9});
    sprite(w, s.titlebar, {18, 0}, {264, 3, 9, 9});
    blank(w, {111, 27, 154, 6});
    if (s.monoster.width() == 58)
        sprite(w, s.monoster, {29, 12}, {212, 41, 27, 12});
    else if (s.monoster.width() < 58)
        sprite(w, s.monoster, {29, 12}, {213, 41, 25, 12});
    else
        blank(w, {212, 41, 27, 12});
    sprite(w, s.monoster, {0, 12}, {239, 41, 28, 12});
    sprite(w, s.main, {107, 57}, {107, 57, 68, 13});
    sprite(w, s.volume, {0, 0}, {107, 57, 68, 13});
    volumeThumb(w, s.volume, {152, 58}, 54);
    sprite(w, s.main, {177, 57}, {177, 57, 38, 13});
    sprite(w, s.balance, {9, 0}, {177, 57, 38, 13});
    volumeThumb(w, s.balance, {189, 58}, 9);
    sprite(w, s.shufrep, {0, 61}, {219, 58, 23, 12});
    sprite(w, s.shufrep, {23, 61}, {242, 58, 23, 12});
    sprite(w, s.cbuttons, {0, 0}, {16, 88, 23, 18});
    sprite(w, s.cbuttons, {23, 0}, {39, 88, 23, 18});
    sprite(w, s.cbuttons, {46, 0}, {62, 88, 23, 18});
    sprite(w, s.cbuttons, {69, 0}, {85, 88, 23, 18});
    sprite(w, s.cbuttons, {92, 0}, {108, 88, 22, 18});
    sprite(w, s.cbuttons, {114, 0}, {136, 89, 22, 16});
    sprite(w, s.shufrep, {29, 0}, {165, 89, 45, 15});
    sprite(w, s.shufrep, {0, 0}, {210, 89, 28, 15});
    return w;
}

// The playlist window right after the skin is applied: empty list in the skin's background
// colour, scroller thumb at the top.
inline QImage expectedPlaylist(const SheetFiles& s, QColor listBackground) {
    QImage w(275, 464, QImage::Format_RGB32);
    w.fill(Qt::black);
    for (int i = 0; i <= 14; ++i)
        blit(w, s.pledit, QRect(0, 42, 12, 29), QPoint(0, 29 * i));
    blit(w, s.pledit, QRect(0, 0, 25, 20), QPoint(0, 0));
    for (int i = 1; i <= 10; ++i)
        blit(w, s.pledit, QRect(127, 0, 25, 20), QPoint(25 * i, 0));
    blit(w, s.pledit, QRect(26, 21, 100, 20), QPoint(87, 0));
    blit(w, s.pledit, QRect(153, 0, 25, 20), QPoint(250, 0));
    blit(w, s.pledit, QRect(0, 72, 125, 38), QPoint(0, 426));
    blit(w, s.pledit, QRect(126, 72, 150, 38), QPoint(125, 426));
    {
        QPainter painter(&w);
        painter.fillRect(QRect(12, 20, 243, 406), listBackground);
    }
    const QRect scroller(255, 20, 20, 406);
    for (int i = 0; i <= 14; ++i)
        blit(w, s.pledit, QRect(31, 42, 20, 29), QPoint(255, 20 + 29 * i), scroller);
    sprite(w, s.pledit, {52, 53}, {260, 20, 8, 18});
    sprite(w, s.pledit, {167, 3}, {264, 3, 9, 9});
    sprite(w, s.pledit, {158, 3}, {255, 3, 9, 9});
    sprite(w, s.pledit, {14, 80}, {14, 434, 22, 18});
    sprite(w, s.pledit, {43, 80}, {43, 434, 22, 18});
    sprite(w, s.pledit, {72, 80}, {72, 434, 22, 18});
    sprite(w, s.pledit, {101, 80}, {101, 434, 22, 18});
    sprite(w, s.pledit, {232, 80}, {231, 434, 22, 18});
    blank(w, {132, 436, 15, 6});
    return w;
}

// Where two pictures differ, for a failure message.
inline QString firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return QString();
}

} // namespace fixture
