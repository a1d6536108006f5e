/*
 * Rebuilds the player and playlist windows by copying cells out of the drawn sheets, so a
 * misplaced sprite shows up in the picture. composePreview makes the image and its painter, then
 * gives each window a Composer that shifts window coordinates to that window's place. Backgrounds
 * go down first and buttons, thumbs and text over them, so the order of the calls matters. The
 * list area alone is painted directly, in colours read from the skin's colour text.
 */
#include "Preview.h"

#include "Layout.h"

#include <QPainter>

namespace skingen {
namespace {

using namespace layout;

class Composer {
public:
    // Keeps references to the painter and the skin, so both must outlive the Composer.
    Composer(QPainter& painter, const DrawnSkin& skin, QPoint origin)
        : painter_(painter), skin_(skin), origin_(origin) {}

    void blit(QPoint dest, const QString& sheet, const QRect& source) {
        painter_.drawImage(origin_ + dest, skin_.sheets.value(sheet), source);
    }

    // Maps each character to its 5 x 6 cell in Text.bmp: letters on the row at y = 0, digits and
    // punctuation on the one at y = 6. For example '-' is at index 4 of the punctuation, so its
    // cell starts at x = 55 + 20 = 75.
    void text(QPoint dest, const QString& text) {
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\"@");
        const QString row1 = QStringLiteral("0123456789");
        const QString punctuation = QStringLiteral(".:()-'!_+\\/[]^&%,=$#");
        // Stops after 31 characters, the last starting at x = 150, so the 33-character sample
        // title loses its final two.
        for (int i = 0; i < text.size() && 5 * i < 154; ++i) {
            const QChar c = text[i].toUpper();
            // Spaces and characters without a glyph keep this cell, which lies to the right of the
            // 28 cells of the letter row.
            QPoint cell(143, 0);
            if (letters.contains(c))
                cell = QPoint(5 * int(letters.indexOf(c)), 0);
            else if (row1.contains(c))
                cell = QPoint(5 * int(row1.indexOf(c)), 6);
            else if (punctuation.contains(c))
                cell = QPoint(55 + 5 * int(punctuation.indexOf(c)), 6);
            blit(dest + QPoint(5 * i, 0), QStringLiteral("Text.bmp"), QRect(cell, QSize(5, 6)));
        }
    }

private:
    QPainter& painter_;
    const DrawnSkin& skin_;
    QPoint origin_;
};

void composePlayer(Composer& c, bool pressed) {
    const int down = pressed ? 18 : 0;
    c.blit({0, 0}, "Main.bmp", playerWindow);
    c.blit({0, 0}, "Titlebar.bmp", QRect(titleStripX, 0, 275, 14));
    c.blit(optionsButton, "Titlebar.bmp", QRect(0, pressed ? 9 : 0, 9, 9));
    c.blit(closeButton, "Titlebar.bmp", QRect(18, pressed ? 9 : 0, 9, 9));
    c.blit(positionBar, "Posbar.bmp", QRect(0, 0, posbarGrooveWidth, 10));
    c.blit(positionBar + QPoint(80, 0), "Posbar.bmp",
           QRect(pressed ? posbarThumbPressedX : posbarThumbX, 0, posbarThumbWidth, 10));
    c.blit(volumeBar.topLeft(), "Volume.bmp", QRect(0, 0, 68, 13));
    c.blit(volumeThumb, "Volume.bmp",
           QRect(pressed ? sliderThumbPressedX : sliderThumbX, sliderThumbY, 14, 11));
    c.blit(balanceBar.topLeft(), "Balance.bmp", QRect(balanceCellX, 0, 38, 13));
    c.blit(balanceThumb, "Balance.bmp", QRect(sliderThumbX, sliderThumbY, 14, 11));
    c.blit(equalizerButton.topLeft(), "Shufrep.bmp", QRect(0, pressed ? 73 : 61, 23, 12));
    c.blit(playlistButton.topLeft(), "Shufrep.bmp", QRect(23, 61, 23, 12));
    const QRect transport[] = {previousButton, playButton, pauseButton, stopButton, nextButton};
    for (int i = 0; i < 5; ++i) {
        // Only play, at index 1, is shown held down; the others stay on the upper row.
        const int y = (pressed && i == 1) ? down : 0;
        c.blit(transport[i].topLeft(), "Cbuttons.bmp", QRect(i * 23, y, transport[i].width(), 18));
    }
    c.blit(openButton.topLeft(), "Cbuttons.bmp", openCell);
    // 30 is two rows of 15, which selects the "on" state rather than a pressed one.
    c.blit(shuffleButton.topLeft(), "Shufrep.bmp", shuffleCell.translated(0, pressed ? 30 : 0));
    c.blit(repeatButton.topLeft(), "Shufrep.bmp", repeatCell);
    const int digits[] = {0, 3, 2, 7};
    const QPoint places[] = {digitA, digitB, digitC, digitD};
    for (int i = 0; i < 4; ++i)
        c.blit(places[i], "Nums_Ex.bmp", QRect(9 * digits[i], 0, 9, 13));
    c.text(scrollText.topLeft(), pressed ? QStringLiteral("VOLUME: 74%")
                                         : QStringLiteral("1. ZUNOVO - MIDNIGHT DRIVE (4:12)"));
    c.text(bitrateText.topLeft(), QStringLiteral("192"));
    c.text(frequencyText.topLeft(), QStringLiteral("44"));
    // The two lamps take opposite rows, so they swap states between the two pictures.
    c.blit(monoLamp, "Monoster.bmp", QRect(29, pressed ? 0 : 12, 27, 12));
    c.blit(stereoLamp, "Monoster.bmp", QRect(0, pressed ? 12 : 0, 28, 12));
}

void composePlaylist(Composer& c, QPainter& painter, QPoint origin, const DrawnSkin& skin) {
    const QString sheet = QStringLiteral("Pledit.bmp");
    // Laid from the very top, 15 tiles reach y = 435; the top and bottom pieces drawn afterwards
    // cover both ends.
    for (int i = 0; i < 15; ++i)
        c.blit({0, 29 * i}, sheet, pleditLeftTile);
    c.blit({0, 0}, sheet, pleditTopLeft);
    for (int i = 1; i <= 10; ++i)
        c.blit({25 * i, 0}, sheet, pleditTopFiller);
    c.blit({87, 0}, sheet, pleditTitle);
    c.blit({250, 0}, sheet, pleditTopRight);
    c.blit({0, 426}, sheet, pleditBottomLeft);
    c.blit({125, 426}, sheet, pleditBottomRight);
    // 406 is the list height, 464 - 20 - 38, and exactly 14 tiles of 29. The loop therefore ends
    // after i = 13 and the trim stays 0; it would shorten the last tile if the height were no
    // multiple of 29.
    for (int i = 0; i < 15 && 29 * i < 406; ++i)
        c.blit({255, 20 + 29 * i}, sheet,
               pleditRightTile.adjusted(0, 0, 0, std::min(0, 406 - 29 * (i + 1))));
    c.blit({260, 20 + 60}, sheet, pleditThumb);
    c.blit({43, 434}, sheet, QRect(pleditRemPressedX, pleditPressedY, 22, 18)); // one pressed

    // The list itself, in the colours of pledit.txt.
    const auto colour = [&](const QString& key) {
        // The first line that starts with the key and '=' wins. Including '=' stops a key from
        // matching a longer one that begins the same way; a missing key gives black.
        for (const QString& line : skin.colours.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(key + '='))
                return QColor(line.mid(key.size() + 1));
        }
        return QColor(Qt::black);
    };
    // These fills bypass the Composer, so the window's origin is added by hand.
    painter.fillRect(QRect(origin + QPoint(12, 20), QSize(243, 406)), colour("NormalBG"));
    painter.fillRect(QRect(origin + QPoint(12, 20 + 3 * 9), QSize(243, 9)), colour("SelectedBG"));
    c.text({133, 436}, QStringLiteral("12"));
}

} // namespace

QImage composePreview(const DrawnSkin& skin) {
    QImage preview(275 + 4 + 275, 464, QImage::Format_RGB32);
    preview.fill(QColor(0x808080));
    QPainter painter(&preview);
    for (const bool pressed : {false, true}) {
        // The second player starts at 120, which leaves 4 pixels below the first one's 116, the
        // same gap as between the players and the playlist.
        Composer player(painter, skin, QPoint(0, pressed ? 120 : 0));
        composePlayer(player, pressed);
    }
    const QPoint playlistOrigin(279, 0);
    Composer playlist(painter, skin, playlistOrigin);
    composePlaylist(playlist, painter, playlistOrigin, skin);
    // Ends painting while the image is still in place, before it is handed to the caller.
    painter.end();
    return preview;
}

} // namespace skingen
