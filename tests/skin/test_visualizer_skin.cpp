// What a skin gives the visualizer and how the visualizer area looks in it: viscolor.txt read
// line by line (a broken or missing line, or a missing file, takes the program's own colour for
// that entry only), and the analyser's and the oscilloscope's pictures in those colours.
#include "skin/VisColours.h"
#include "skin/VisualizerPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

namespace {

using Lines = std::map<int, QRgb>; // the entries a file sets; all others stay the program's

QRgb lineColour(int line) {
    return qRgb(line * 10, 255 - line * 10, line);
}

// 24 lines "R,G,B," in CR LF, each its own colour.
QByteArray fullFile() {
    QByteArray text;
    for (int line = 0; line < VisColours::Count; ++line)
        text += QByteArray::number(line * 10) + ',' + QByteArray::number(255 - line * 10) + ',' +
                QByteArray::number(line) + ",\r\n";
    return text;
}

Lines allLines() {
    Lines lines;
    for (int line = 0; line < VisColours::Count; ++line)
        lines[line] = lineColour(line);
    return lines;
}

// A full file with line `index` replaced by `text`.
QByteArray withLine(int index, const QByteArray& text) {
    QList<QByteArray> lines = fullFile().split('\n');
    lines[index] = text + '\r';
    return lines.join('\n');
}

Lines allBut(int index) {
    Lines lines = allLines();
    lines.erase(index);
    return lines;
}

// A palette whose every entry differs, to tell pixels apart by their line.
VisColours distinctColours() {
    return VisColours::parse(fullFile());
}

int lineOfPixel(const QImage& picture, int x, int y) {
    for (int line = 0; line < VisColours::Count; ++line) {
        if (picture.pixel(x, y) == lineColour(line))
            return line;
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Lines)

class VisualizerSkinTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Lines>("expected");
        QTest::newRow("24 lines, CR LF, trailing commas") << true << fullFile() << allLines();
        QTest::newRow("LF only, spaces, comments")
            << true << fullFile().replace("\r\n", "\n").replace(",", " , ").replace("\n", " // x\n")
            << allLines();
        QTest::newRow("no trailing comma") << true << withLine(5, "50,205,5") << allLines();
        QTest::newRow("missing file") << false << QByteArray() << Lines{};
        QTest::newRow("empty file") << true << QByteArray() << Lines{};
        QTest::newRow("only 10 lines")
            << true << fullFile().left(fullFile().indexOf("100,155")) << [] {
                   Lines ten;
                   for (int line = 0; line < 10; ++line)
                       ten[line] = lineColour(line);
                   return ten;
               }();
        QTest::newRow("letters") << true << withLine(3, "red,0,0,") << allBut(3);
        QTest::newRow("256 is out of range") << true << withLine(7, "256,0,0,") << allBut(7);
        QTest::newRow("negative") << true << withLine(7, "-1,0,0,") << allBut(7);
        QTest::newRow("two numbers") << true << withLine(23, "10,20,") << allBut(23);
        QTest::newRow("a fourth number") << true << withLine(0, "1,2,3,4") << allBut(0);
        QTest::newRow("blank line") << true << withLine(12, "") << allBut(12);
    }
    void parse() {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, text);
        QFETCH(Lines, expected);
        const VisColours parsed =
            VisColours::parse(fileExists ? std::optional(text) : std::nullopt);
        const VisColours own = VisColours::defaults();
        for (int line = 0; line < VisColours::Count; ++line) {
            const auto set = expected.find(line);
            const QRgb wanted = set != expected.end() ? set->second : own[line];
            QVERIFY2(parsed[line] == wanted, qPrintable(QStringLiteral("line %1").arg(line)));
        }
    }

    // The file is found whatever the case of its name.
    void loadsFromTheSkinFolder() {
        QTemporaryDir skin;
        QFile file(QDir(skin.path()).filePath(QStringLiteral("VISCOLOR.TXT")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fullFile());
        file.close();
        QCOMPARE(VisColours::load(skin.path()).colours, distinctColours().colours);
        QTemporaryDir bare;
        QCOMPARE(VisColours::load(bare.path()).colours, VisColours::defaults().colours);
    }

    // Bars 3 pixels wide with a 1-pixel gap; each row in its own line's colour, 2 at the top to
    // 17 at the bottom; a peak dot in line 23 at the peak's height; behind, line 0 and line 1.
    void analyserPicture() {
        vispicture::Spectrum spectrum;
        for (int bar = 0; bar < vispicture::BarCount; ++bar) {
            spectrum.bars[bar] = bar % 17;
            spectrum.peaks[bar] = std::min(16, bar % 17 + 2);
        }
        const QImage picture = vispicture::spectrum(spectrum, distinctColours());
        QCOMPARE(picture.size(), QSize(76, 16));
        for (int bar = 0; bar < vispicture::BarCount; ++bar) {
            const int height = bar % 17;
            const int peakRow = 16 - std::min(16, height + 2);
            for (int x = 4 * bar; x < 4 * bar + 3; ++x) {
                for (int y = 0; y < 16; ++y) {
                    const int line = lineOfPixel(picture, x, y);
                    if (y == peakRow)
                        QCOMPARE(line, 23);
                    else if (y >= 16 - height)
                        QCOMPARE(line, 2 + y);
                    else
                        QVERIFY(line == 0 || line == 1);
                }
            }
        }
        std::set<int> behind;
        for (int x = 3; x < 76; x += 4) { // the gaps
            for (int y = 0; y < 16; ++y)
                behind.insert(lineOfPixel(picture, x, y));
        }
        QCOMPARE(behind, (std::set<int>{0, 1}));

        spectrum.showPeaks = false;
        const QImage noPeaks = vispicture::spectrum(spectrum, distinctColours());
        for (int x = 0; x < 76; ++x) {
            for (int y = 0; y < 16; ++y)
                QVERIFY(lineOfPixel(noPeaks, x, y) != 23);
        }
    }

    // One dot per column; beside the centre line in line 18, at the top and bottom rows in 22,
    // never nearer the edge in a line nearer the centre's.
    void oscilloscopePicture() {
        vispicture::Trace trace{};
        for (int column = 0; column < vispicture::Columns; ++column)
            trace[column] = column % 16;
        const QImage picture = vispicture::scope(trace, distinctColours());
        std::map<int, int> lineOfRow;
        for (int column = 0; column < vispicture::Columns; ++column) {
            int dots = 0;
            for (int y = 0; y < 16; ++y) {
                const int line = lineOfPixel(picture, column, y);
                if (line == 0 || line == 1)
                    continue;
                ++dots;
                QCOMPARE(y, column % 16);
                QVERIFY(line >= 18 && line <= 22);
                lineOfRow[y] = line;
            }
            QCOMPARE(dots, 1);
        }
        QCOMPARE(lineOfRow[7], 18);
        QCOMPARE(lineOfRow[8], 18);
        QCOMPARE(lineOfRow[0], 22);
        QCOMPARE(lineOfRow[15], 22);
        for (int row = 1; row < 8; ++row) {
            QVERIFY(lineOfRow[row - 1] >= lineOfRow[row]);
            QVERIFY(lineOfRow[16 - row] >= lineOfRow[15 - row]);
        }
    }
};

QTEST_GUILESS_MAIN(VisualizerSkinTest)
#include "test_visualizer_skin.moc"
