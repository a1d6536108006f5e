// The skins the build draws: every sheet at its standard size, the other BMP forms decoding to
// the same pixels, the colour file readable with its CR LF line ends, the test skins' odd sizes.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QtEndian>
#include <QtTest>

namespace {

// Reads the files the build left under testsupport::buildDir() and draws nothing itself. The two
// skins under Skins are checked for sheet sizes and text format, and also serve as reference
// pictures for variants under TestSkins. readHeader looks at the raw BMP fields to show how a
// sheet is stored, which decoded pixels cannot tell, while loadSheet brings each form to one pixel
// format so pictures can be compared. Qt Test runs initTestCase first and skips the other tests
// when it fails, so an unbuilt tree gives one clear message.
QString skinFile(const QString& folder, const QString& name) {
    return QDir(testsupport::buildDir()).filePath(folder + '/' + name);
}

// Turning each image into RGB32 lets a palettized sheet and a 24-bit one compare equal when their
// colours match. A file that cannot be read gives a null image, which stays null here, so callers
// can test isNull().
QImage loadSheet(const QString& folder, const QString& name) {
    QImage image(skinFile(folder, name), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// The zeros also stand for a file that could not be read; no test expects a depth of 0, so such a
// file fails the bits check.
struct BmpHeader {
    int bits = 0;
    quint32 compression = 0;
};

BmpHeader readHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file header takes 14 bytes, and the depth and compression fields of the info header
    // begin 14 and 16 bytes further on, at 28 and 30. The second one ends at byte 34, so 34 bytes
    // are enough.
    const QByteArray head = file.read(34);
    if (head.size() < 34 || !head.startsWith("BM"))
        return {};
    return {qFromLittleEndian<quint16>(head.constData() + 28),
            qFromLittleEndian<quint32>(head.constData() + 30)};
}

const QStringList sheetNames = {"Main.bmp",    "Titlebar.bmp", "Cbuttons.bmp", "Shufrep.bmp",
                                "Posbar.bmp",  "Volume.bmp",   "Balance.bmp",  "Monoster.bmp",
                                "Numbers.bmp", "Nums_Ex.bmp",  "Text.bmp",     "Pledit.bmp",
                                "eqmain.bmp",  "eq_ex.bmp"};

// No square root, because only the order of two distances matters. The largest result, 3 * 255 *
// 255 = 195075, fits easily in an int.
int squaredDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

class TestSkingen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(skinFile("Skins/Zunovo", "Main.bmp")),
                 "no drawn skins: build the zunovo-skins target first");
    }

    void shippedSheetsHaveTheStandardSizes_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("size");
        const QList<QPair<QString, QSize>> sizes = {
            {"Main.bmp", {275, 116}},   {"Titlebar.bmp", {344, 87}}, {"Cbuttons.bmp", {136, 36}},
            {"Shufrep.bmp", {92, 85}},  {"Posbar.bmp", {307, 10}},   {"Volume.bmp", {68, 433}},
            {"Balance.bmp", {68, 433}}, {"Monoster.bmp", {58, 24}},  {"Numbers.bmp", {99, 13}},
            {"Nums_Ex.bmp", {108, 13}}, {"Text.bmp", {155, 18}},     {"Pledit.bmp", {280, 186}},
            {"eqmain.bmp", {275, 315}}, {"eq_ex.bmp", {275, 82}},
        };
        for (const QString skin : {"Zunovo", "Zunovo Pocket"}) {
            for (const auto& [sheet, size] : sizes)
                QTest::addRow("%s/%s", qPrintable(skin), qPrintable(sheet))
                    << skin << sheet << size;
        }
    }

    void shippedSheetsHaveTheStandardSizes() {
        QFETCH(QString, skin);
        QFETCH(QString, sheet);
        QFETCH(QSize, size);
        const QImage image = loadSheet("Skins/" + skin, sheet);
        QVERIFY2(!image.isNull(), qPrintable(skinFile("Skins/" + skin, sheet)));
        QCOMPARE(image.size(), size);
    }

    // The list colours and the info text are read as Windows writes them: CR LF line ends.
    void textFilesAreReadableWithCrLf_data() {
        QTest::addColumn<QString>("skin");
        QTest::newRow("Zunovo") << "Zunovo";
        QTest::newRow("Pocket") << "Zunovo Pocket";
    }

    void textFilesAreReadableWithCrLf() {
        QFETCH(QString, skin);
        for (const QString name : {"pledit.txt", "Info.txt", "viscolor.txt"}) {
            QFile file(skinFile("Skins/" + skin, name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.endsWith("\r\n"));
            // Equal counts mean that each LF has a CR before it; a single bare LF would make the
            // left side one larger.
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        }

        QSettings colours(skinFile("Skins/" + skin, "pledit.txt"), QSettings::IniFormat);
        colours.beginGroup("Text");
        const QRegularExpression hexColour("^#[0-9A-Fa-f]{6}$");
        for (const QString key : {"Normal", "Current", "NormalBG", "SelectedBG", "MbBG", "MbFG"}) {
            const QString value = colours.value(key).toString();
            QVERIFY2(hexColour.match(value).hasMatch(), qPrintable(key + '=' + value));
        }
        QVERIFY(!colours.value("Font").toString().isEmpty());

        QFile info(skinFile("Skins/" + skin, "Info.txt"));
        QVERIFY(info.open(QIODevice::ReadOnly));
        // Splitting at LF leaves the CR on each line, which trimmed() removes. value() returns an
        // empty array for a missing line, so a short file fails the check instead of reading past
        // the end.
        const QList<QByteArray> lines = info.readAll().split('\n');
        QCOMPARE(lines.value(0).trimmed(), skin.toUtf8());
        QVERIFY(lines.value(1).contains("Zunovo project"));

        // The visualizer's 24 colours, each "R,G,B" in decimal.
        QFile visColours(skinFile("Skins/" + skin, "viscolor.txt"));
        QVERIFY(visColours.open(QIODevice::ReadOnly));
        // Trimming the whole text first drops the final CR LF, which would otherwise add an empty
        // 25th line.
        const QList<QByteArray> colourLines = visColours.readAll().trimmed().split('\n');
        QCOMPARE(colourLines.size(), 24);
        // Three digits would let 999 through, so the loop below also limits each part to 255. A
        // comma after the third number is allowed.
        const QRegularExpression rgb("^(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),?$");
        for (const QByteArray& line : colourLines) {
            const auto match = rgb.match(QString::fromLatin1(line.trimmed()));
            QVERIFY2(match.hasMatch(), line.constData());
            for (int part = 1; part <= 3; ++part)
                QVERIFY2(match.captured(part).toInt() <= 255, line.constData());
        }
    }

    // Palettized, compressed and low-depth sheets must decode to exactly the pictures drawn.
    void otherBmpFormsDecodeToTheSamePixels_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("bits");
        // The rows write 0u and 1u because the value streamed in must have the column's type,
        // quint32. In a BMP header 0 means uncompressed and 1 means 8-bit run-length coding.
        QTest::addColumn<quint32>("compression");
        QTest::newRow("8-bit") << "TestSkins/Bmp8"
                               << "Skins/Zunovo" << 8 << 0u;
        QTest::newRow("RLE8") << "TestSkins/Bmp8Rle"
                              << "Skins/Zunovo" << 8 << 1u;
        QTest::newRow("4-bit") << "TestSkins/Bmp4"
                               << "Skins/Zunovo Pocket" << 4 << 0u;
        // The shipped skins are rows too, each against a test skin, so that their own depth gets
        // checked: only the folder's headers are read, not the reference's.
        QTest::newRow("shipped 8-bit") << "Skins/Zunovo Pocket"
                                       << "TestSkins/Bmp4" << 8 << 0u;
        QTest::newRow("shipped 24-bit") << "Skins/Zunovo"
                                        << "TestSkins/Bmp8" << 24 << 0u;
    }

    void otherBmpFormsDecodeToTheSamePixels() {
        QFETCH(QString, folder);
        QFETCH(QString, reference);
        QFETCH(int, bits);
        QFETCH(quint32, compression);
        for (const QString& sheet : sheetNames) {
            // Checked before the pixels, since a sheet stored in the wrong form could still decode
            // to the right picture.
            const BmpHeader header = readHeader(skinFile(folder, sheet));
            QCOMPARE(header.bits, bits);
            QCOMPARE(header.compression, compression);
            const QImage image = loadSheet(folder, sheet);
            // Two null images compare equal, so without this check a sheet unreadable in both
            // folders would pass.
            QVERIFY2(!image.isNull(), qPrintable(sheet));
            QVERIFY2(image == loadSheet(reference, sheet), qPrintable(sheet));
        }
    }

    // The 1-bit skin is the Pocket skin with every pixel put to the nearer of two colours.
    void oneBitSheetsKeepTheirShapes() {
        for (const QString& sheet : sheetNames) {
            QCOMPARE(readHeader(skinFile("TestSkins/Bmp1", sheet)).bits, 1);
            const QImage mono = loadSheet("TestSkins/Bmp1", sheet);
            const QImage original = loadSheet("Skins/Zunovo Pocket", sheet);
            // The loop takes its limits from mono and uses them on original, so the sizes must
            // agree before pixel() is called.
            QCOMPARE(mono.size(), original.size());
            // Both carry full alpha because pixel() on an RGB32 image returns opaque values;
            // without the ff no pixel would match.
            const QRgb dark = 0xff2c3a1e, light = 0xffabbb8b;
            for (int y = 0; y < mono.height(); ++y) {
                for (int x = 0; x < mono.width(); ++x) {
                    const QRgb source = original.pixel(x, y);
                    // A tie goes to the dark colour. For a black pixel the distances are 44 * 44 +
                    // 58 * 58 + 30 * 30 = 6200 to dark and 171 * 171 + 187 * 187 + 139 * 139 =
                    // 83531 to light, so dark is expected.
                    const QRgb expected =
                        squaredDistance(source, dark) <= squaredDistance(source, light) ? dark
                                                                                        : light;
                    if (mono.pixel(x, y) != expected)
                        QFAIL(qPrintable(QString("%1 at %2,%3").arg(sheet).arg(x).arg(y)));
                }
            }
        }
    }

    void testSkinsHaveTheirOddSheets_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("size"); // empty: the file must be absent
        QTest::newRow("mono lamp 56") << "Monoster56"
                                      << "Monoster.bmp" << QSize(56, 24);
        QTest::newRow("mono lamp 58") << "Monoster58"
                                      << "Monoster.bmp" << QSize(58, 24);
        QTest::newRow("mono lamp 60") << "Monoster60"
                                      << "Monoster.bmp" << QSize(60, 24);
        QTest::newRow("position bar 12") << "Posbar12"
                                         << "Posbar.bmp" << QSize(307, 12);
        QTest::newRow("digits 12") << "Digits12"
                                   << "Nums_Ex.bmp" << QSize(108, 12);
        QTest::newRow("digits 12, plain") << "Digits12"
                                          << "Numbers.bmp" << QSize(99, 12);
        QTest::newRow("digits 20") << "Digits20"
                                   << "Nums_Ex.bmp" << QSize(108, 20);
        QTest::newRow("volume without thumbs") << "VolumeNoThumb"
                                               << "Volume.bmp" << QSize(68, 420);
        QTest::newRow("balance without thumbs") << "BalanceNoThumb"
                                                << "Balance.bmp" << QSize(68, 420);
        QTest::newRow("no balance") << "NoBalance"
                                    << "Balance.bmp" << QSize();
        QTest::newRow("no digits, plain") << "NoDigits"
                                          << "Numbers.bmp" << QSize();
        QTest::newRow("no digits, extended") << "NoDigits"
                                             << "Nums_Ex.bmp" << QSize();
        QTest::newRow("plain digits only") << "NumbersOnly"
                                           << "Nums_Ex.bmp" << QSize();
        QTest::newRow("plain digits kept") << "NumbersOnly"
                                           << "Numbers.bmp" << QSize(99, 13);
        QTest::newRow("extended digits only") << "NumsExOnly"
                                              << "Numbers.bmp" << QSize();
        QTest::newRow("no main") << "MissingMain"
                                 << "Main.bmp" << QSize();
        QTest::newRow("no position bar") << "MissingPosbar"
                                         << "Posbar.bmp" << QSize();
        // A text file works as a row only because an absent file is never loaded as an image.
        QTest::newRow("no colours") << "NoColours"
                                    << "pledit.txt" << QSize();
    }

    void testSkinsHaveTheirOddSheets() {
        QFETCH(QString, skin);
        QFETCH(QString, sheet);
        QFETCH(QSize, size);
        const QString path = skinFile("TestSkins/" + skin, sheet);
        // A default QSize() is -1 by -1, so isEmpty() is true for it.
        if (size.isEmpty()) {
            QVERIFY2(!QFile::exists(path), qPrintable(path));
            // Shows that the skin itself was built; a folder missing altogether would otherwise
            // count as an absent sheet.
            QVERIFY(QFile::exists(skinFile("TestSkins/" + skin, "Text.bmp")));
            return;
        }
        // An image that fails to load has size 0 by 0, which no row expects.
        QCOMPARE(QImage(path, "BMP").size(), size);
    }

    void fileNamesTakeTheirLetterCase_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("upper");
        QTest::newRow("capitals") << "UpperCaseNames" << true;
        QTest::newRow("small letters") << "LowerCaseNames" << false;
    }

    void fileNamesTakeTheirLetterCase() {
        QFETCH(QString, skin);
        QFETCH(bool, upper);
        // Listing the folder, instead of asking for known names, gives the spelling on disc even
        // where the file system ignores case.
        const QStringList files = QDir(skinFile("TestSkins", skin)).entryList(QDir::Files);
        // The sheets, the colour file, the info text and the visualizer's colours.
        QCOMPARE(files.size(), sheetNames.size() + 3);
        for (const QString& name : files)
            QCOMPARE(name, upper ? name.toUpper() : name.toLower());
        const QString main = upper ? "MAIN.BMP" : "main.bmp";
        QVERIFY(loadSheet("TestSkins/" + skin, main) == loadSheet("Skins/Zunovo", "Main.bmp"));
    }
};

// The tests decode images but show no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestSkingen)
#include "test_skingen.moc"
