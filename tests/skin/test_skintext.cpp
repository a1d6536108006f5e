// The bitmap font and the time digits: glyph cells, target widths, FormatTime's text and the
// digits it draws.
#include "SkinFixture.h"

#include "skin/ClockText.h"
#include "skin/PictureArea.h"
#include "skin/SkinText.h"
#include "skin/StreamInfo.h"

#include <QtTest>

using namespace fixture;

// These tests call the drawing and formatting functions directly, without a player: a bare QWidget
// holds the picture areas and noise pictures serve as sheets. In noise, a sprite taken from a
// wrong place differs from the right one, so comparing pixels also checks the source coordinates.
class TestSkinText : public QObject {
    Q_OBJECT

private slots:
    void glyphCells_data();
    void glyphCells();
    void textWidthAndGlyphs_data();
    void textWidthAndGlyphs();
    void formatTime_data();
    void formatTime();
    void remainingTime_data();
    void remainingTime();
    void minusCell_data();
    void minusCell();
    void missingSheetStillSetsWidth();
    void streamFactTexts_data();
    void streamFactTexts();

private:
    // Draws the text a second way, from its own small table, so the test does not lean on
    // skintext::glyphCell for what it expects.
    QImage expectedText(const QString& text, int width) const;

    // Holds 31 cells of 5 x 6 in a row and three rows, which fits the highest cell used below, at
    // 150, 6.
    const QImage font_ = noiseSheet(155, 18, 21);
    // Twelve cells of 9 x 13: the ten digits, the blank at 90 and the minus at 99.
    const QImage digits_ = noiseSheet(108, 13, 22);
};

// A cell is given by its top left pixel. Letters share one cell for both cases and lie 5 apart, so
// z, the 26th, is at 25 * 5 = 125. Characters the font lacks, such as an accented letter or a
// brace, get the same cell as the space, 143, 0.
void TestSkinText::glyphCells_data() {
    QTest::addColumn<QChar>("c");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("A") << QChar('A') << QPoint(0, 0);
    QTest::newRow("small z") << QChar('z') << QPoint(125, 0);
    QTest::newRow("double quote") << QChar('"') << QPoint(130, 0);
    QTest::newRow("@") << QChar('@') << QPoint(135, 0);
    QTest::newRow("0") << QChar('0') << QPoint(0, 6);
    QTest::newRow("9") << QChar('9') << QPoint(45, 6);
    QTest::newRow(".") << QChar('.') << QPoint(55, 6);
    QTest::newRow("apostrophe") << QChar('\'') << QPoint(80, 6);
    QTest::newRow("backslash") << QChar('\\') << QPoint(100, 6);
    QTest::newRow("/") << QChar('/') << QPoint(105, 6);
    QTest::newRow("%") << QChar('%') << QPoint(130, 6);
    QTest::newRow("#") << QChar('#') << QPoint(150, 6);
    QTest::newRow("?") << QChar('?') << QPoint(15, 12);
    QTest::newRow("*") << QChar('*') << QPoint(20, 12);
    QTest::newRow("space") << QChar(' ') << QPoint(143, 0);
    QTest::newRow("accented") << QChar(0xe9) << QPoint(143, 0);
    QTest::newRow("brace") << QChar('{') << QPoint(143, 0);
    QTest::newRow("tilde") << QChar('~') << QPoint(143, 0);
}

void TestSkinText::glyphCells() {
    QFETCH(QChar, c);
    QFETCH(QPoint, cell);
    QCOMPARE(skintext::glyphCell(c), cell);
}

QImage TestSkinText::expectedText(const QString& text, int width) const {
    // The table again, for the few characters these texts use.
    auto cell = [](QChar c) {
        const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        if (letters.contains(c.toUpper()))
            return QPoint(5 * int(letters.indexOf(c.toUpper())), 0);
        if (c.isDigit())
            return QPoint(5 * c.digitValue(), 6);
        if (c == ':')
            return QPoint(60, 6);
        if (c == '%')
            return QPoint(130, 6);
        return QPoint(143, 0);
    };
    // For an empty text the width is 0 and the image is null; the loop then has nothing to draw,
    // and the result is compared with the area's equally empty picture.
    QImage image(width, 6, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Character 30 of the longest text starts at 150 in a picture 154 wide, so 4 of its 5 columns
    // remain. The later ones fall outside and rely on blit to clip them.
    for (int i = 0; i < text.size(); ++i)
        blit(image, font_, QRect(cell(text[i]), QSize(5, 6)), QPoint(5 * i, 0));
    return image;
}

// Each character takes 5 pixels, so three give 15. Forty would need 200 and are held to the 154 of
// the area.
void TestSkinText::textWidthAndGlyphs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("mixed case") << "aBc" << 15;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("30 characters fill 150") << QString(30, 'x') << 150;
    QTest::newRow("40 characters stop at 154") << "Volume: 100% MUTE 12:34 ABCDEFGHIJKLMNOP" << 154;
}

void TestSkinText::textWidthAndGlyphs() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QWidget window;
    PictureArea target("pSc", QRect(0, 0, 154, 6), &window);
    // The text comes back unchanged even when the area shows just a part of it.
    QCOMPARE(DrawSkinText(font_, target, text), text);
    QCOMPARE(target.width(), width);
    QCOMPARE(target.picture(), expectedText(text, width));
}

void TestSkinText::formatTime_data() {
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("drawn"); // the four digits drawn, or empty for none
    QTest::newRow("75") << "75"
                        << "01:15"
                        << "0115";
    QTest::newRow("0") << "0"
                       << "00:00"
                       << "0000";
    QTest::newRow("fraction taken down") << "3599.9"
                                         << "59:59"
                                         << "5959";
    QTest::newRow("three-digit minutes") << "6000"
                                         << "100:00"
                                         << "1000";
    // Less than a whole negative minute counts as zero time and is drawn as such, while a full
    // one, as in the next row, gives a text with a sign but no digits to draw.
    QTest::newRow("negative seconds") << "-30"
                                      << "00:00"
                                      << "0000";
    QTest::newRow("negative minute") << "-60"
                                     << "-01:00"
                                     << "";
    QTest::newRow("negative fraction") << "-0.5"
                                       << "00:00"
                                       << "0000";
    QTest::newRow("not a number") << "abc"
                                  << ""
                                  << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number, and is treated like
    // text that is no number.
    QTest::newRow("beyond 32 bits") << "3000000000"
                                    << ""
                                    << "";
}

void TestSkinText::formatTime() {
    QFETCH(QString, seconds);
    QFETCH(QString, result);
    QFETCH(QString, drawn);
    QWidget window;
    PictureArea a("A", {48, 26, 9, 13}, &window), b("B", {60, 26, 9, 13}, &window),
        c("C", {78, 26, 9, 13}, &window), d("D", {90, 26, 9, 13}, &window);
    PictureArea* const areas[4] = {&a, &b, &c, &d};
    // Kept as the picture of an untouched area, to be compared with where nothing may be drawn. It
    // has to be taken before DrawTimeDigits runs.
    const QImage blankDigit = a.picture();
    const TimeText time = FormatTime(seconds);
    QCOMPARE(time.text, result);
    QCOMPARE(a.picture(), blankDigit); // not drawn unless asked
    // The digits are optional: where the time has none, the areas must keep what they had, which
    // the loop below checks.
    if (time.digits) {
        const auto& [first, second, third, fourth] = *time.digits;
        DrawTimeDigits(digits_, areas, first, second, third, fourth);
    }
    for (int i = 0; i < 4; ++i) {
        // Digit n is at 9 * n in the sheet, so 5 is taken from x = 45.
        const QImage expected =
            drawn.isEmpty() ? blankDigit : digits_.copy(9 * drawn[i].digitValue(), 0, 9, 13);
        QCOMPARE(areas[i]->picture(), expected);
    }
}

// Time left counts down with a minus in the minute-tens place while the minutes fit one digit.
void TestSkinText::remainingTime_data() {
    QTest::addColumn<long>("position");
    QTest::addColumn<long>("duration");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("drawn"); // "-" is the sheet's minus cell
    QTest::newRow("20 seconds left") << 10L << 30L << "-0:20"
                                     << "-020";
    QTest::newRow("from the start") << 0L << 75L << "-1:15"
                                    << "-115";
    // With 599 seconds left the minutes still fit one digit, and the minus has its place. At 600,
    // in the next row, the tens digit needs that place and the sign goes.
    QTest::newRow("last minute digit") << 1L << 600L << "-9:59"
                                       << "-959";
    QTest::newRow("ten minutes") << 0L << 600L << "10:00"
                                 << "1000";
    QTest::newRow("an hour less 30 s") << 30L << 3600L << "59:30"
                                       << "5930";
    // 6000 seconds would be 100:00, which four digits cannot show, so the display stays at 99:59.
    QTest::newRow("past 99:59") << 0L << 6000L << "99:59"
                                << "9959";
    QTest::newRow("at the end") << 30L << 30L << "-0:00"
                                << "-000";
    // A position beyond the duration counts as no time left, so the result does not turn negative
    // or start counting up.
    QTest::newRow("past the end") << 40L << 30L << "-0:00"
                                  << "-000";
}

void TestSkinText::remainingTime() {
    QFETCH(long, position);
    QFETCH(long, duration);
    QFETCH(QString, result);
    QFETCH(QString, drawn);
    QWidget window;
    PictureArea a("A", {48, 26, 9, 13}, &window), b("B", {60, 26, 9, 13}, &window),
        c("C", {78, 26, 9, 13}, &window), d("D", {90, 26, 9, 13}, &window);
    PictureArea* const areas[4] = {&a, &b, &c, &d};
    const TimeText time = RemainingTime(position, duration);
    QCOMPARE(time.text, result);
    // Unlike FormatTime, each row here must yield digits; the check also has to come before the
    // optional is opened on the next line.
    QVERIFY(time.digits);
    const auto& [first, second, third, fourth] = *time.digits;
    DrawTimeDigits(digits_, areas, first, second, third, fourth);
    for (int i = 0; i < 4; ++i) {
        // The minus is cell 11, at 11 * 9 = 99, right after the blank in cell 10.
        const int cell = drawn[i] == u'-' ? 11 : drawn[i].digitValue();
        QCOMPARE(areas[i]->picture(), digits_.copy(9 * cell, 0, 9, 13));
    }
}

// The minus cell of the sheet the time is drawn from: the skin's own after the blank, else
// the font's "-" (its cell at 75, 6) in the middle of the shown 9 x 13 of the blank digit.
void TestSkinText::minusCell_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("glyphAt"); // in the cell; (-1, -1) for the sheet's own cell
    QTest::newRow("extended sheet") << 108 << 13 << QPoint(-1, -1);
    // The 5 x 6 glyph is centred with the halves rounded down: (9 - 5) / 2 = 2 and (13 - 6) / 2 =
    // 3. A sheet 20 high keeps the 3, because 13 rows are shown; one 8 high gives (8 - 6) / 2 = 1.
    QTest::newRow("plain sheet") << 99 << 13 << QPoint(2, 3);
    QTest::newRow("plain, 20 high") << 99 << 20 << QPoint(2, 3);
    QTest::newRow("plain, 8 high") << 99 << 8 << QPoint(2, 1);
    QTest::newRow("no blank digit") << 90 << 13 << QPoint(2, 3);
}

void TestSkinText::minusCell() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, glyphAt);
    const QImage sheet = noiseSheet(width, height, 23);
    const QImage made = DigitSheetWithMinus(sheet, font_);
    // Adding the cell must leave the pixels the sheet already had untouched.
    QCOMPARE(made.copy(0, 0, width, height), sheet);
    // Three cases: a sheet of 108 has its own minus at 99, one of 99 lends its blank digit at 90
    // as the ground for the glyph, and one of 90 has neither, so the ground is black.
    QImage expected = glyphAt.x() < 0 ? sheet.copy(99, 0, 9, height)
                      : width >= 99   ? sheet.copy(90, 0, 9, height)
                                      : QImage(9, height, QImage::Format_RGB32);
    if (width < 99)
        expected.fill(Qt::black);
    if (glyphAt.x() >= 0)
        blit(expected, font_, QRect(75, 6, 5, 6), glyphAt);
    QCOMPARE(made.copy(99, 0, 9, height), expected);
    // A missing digit sheet stays missing and does not become a picture with just a minus in it.
    QVERIFY(DigitSheetWithMinus(QImage(), font_).isNull());
}

void TestSkinText::missingSheetStillSetsWidth() {
    QWidget window;
    PictureArea target("Bit", QRect(0, 0, 15, 6), &window);
    const QImage before = target.picture();
    // Without a font there is nothing to draw, so the area keeps its picture, while its width is
    // what three characters need, 3 * 5 = 15.
    DrawSkinText(QImage(), target, "128");
    QCOMPARE(target.width(), 15);
    QCOMPARE(target.picture(), before);
}

// Bit rate and frequency as their three-character fields show them: a rate too wide is
// written so that a user reads it right, never cut to misleading digits.
void TestSkinText::streamFactTexts_data() {
    QTest::addColumn<long>("kilobits");
    QTest::addColumn<QString>("bitrate");
    QTest::addColumn<long>("hertz");
    QTest::addColumn<QString>("frequency");
    QTest::newRow("unknown") << 0L << "" << 0L << "";
    QTest::newRow("MP3") << 128L << "128" << 44100L << "44";
    QTest::newRow("low") << 8L << "8" << 8000L << "80";
    QTest::newRow("999") << 999L << "999" << 48000L << "48";
    // From 1000 up the k stands where the decimal point would be, and the rest is cut, not
    // rounded: 1411 gives 1k4 and 9999 gives 9k9. From 10,000 the k comes last, as in 36k. 123456
    // would need four characters and is left empty.
    QTest::newRow("CD audio") << 1411L << "1k4" << 44100L << "44";
    QTest::newRow("1000") << 1000L << "1k0" << 96000L << "96";
    QTest::newRow("9999") << 9999L << "9k9" << 192000L << "19";
    QTest::newRow("24-bit 192 kHz stereo") << 9216L << "9k2" << 192000L << "19";
    QTest::newRow("multichannel") << 36864L << "36k" << 192000L << "19";
    QTest::newRow("beyond any field") << 123456L << "" << -1L << "";
}

void TestSkinText::streamFactTexts() {
    QFETCH(long, kilobits);
    QFETCH(QString, bitrate);
    QFETCH(long, hertz);
    QFETCH(QString, frequency);
    QCOMPARE(bitrateText(kilobits), bitrate);
    // The field has room for three characters, so the length is checked on its own, apart from the
    // wording.
    QVERIFY(bitrateText(kilobits).size() <= 3);
    QCOMPARE(frequencyText(hertz), frequency);
}

QTEST_MAIN(TestSkinText)
#include "test_skintext.moc"
