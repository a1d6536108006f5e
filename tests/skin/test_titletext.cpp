// Titles in any language in the skin's bitmap font: letters with diacritics drawn as their base
// letters, and texts the font cannot show drawn whole in a system font in the skin's colours.
#include "SkinFixture.h"
#include "TestSupport.h"

#include "skin/FontColours.h"
#include "skin/FontFolding.h"
#include "skin/PictureArea.h"
#include "skin/SkinText.h"

#include <QtTest>

#include <set>

using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

// Reads from the build directory, so the tests that use it depend on the skins having been
// generated there first.
QImage shippedTextSheet(const QString& skin) {
    return readSheet(QDir(testsupport::buildDir()).filePath("Skins/" + skin + "/Text.bmp"));
}

// The area starts 154 wide, but the returned picture is as wide as the text drawn into it. The
// window is declared before the target so that the child is destroyed first; a parent destroyed
// earlier would try to delete a child that lives on the stack.
QImage drawn(const QImage& sheet, const QString& text) {
    QWidget window;
    PictureArea target("pSc", QRect(0, 0, 154, 6), &window);
    DrawSkinText(sheet, target, text);
    return target.picture();
}

// A set lets a test demand an exact palette: one blended pixel at a letter's edge is enough to add
// a third colour.
std::set<QRgb> coloursOf(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

} // namespace

// Follows a title through its stages: foldToFont replaces characters, lineText decides between the
// folded and the original text, and DrawSkinText paints the outcome while lineWidth has to agree
// with the painted width. fontColours is tested on its own because text the bitmap font cannot
// show is painted in the paper and ink found in the sheet.
class TestTitleText : public QObject {
    Q_OBJECT

private slots:
    void folding_data();
    void folding();
    void lineText_data();
    void lineText();
    void foldedTextDrawsLikeItsBaseLetters_data();
    void foldedTextDrawsLikeItsBaseLetters();
    void fontColours_data();
    void fontColours();
    void otherScriptsDrawInTheSkinsColours_data();
    void otherScriptsDrawInTheSkinsColours();

private:
    // The sheet has room for 31 cells of 5 x 6 pixels across and 3 down.
    const QImage font_ = noiseSheet(155, 18, 31);
};

void TestTitleText::folding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("Czech") << u"Dvořák Čeština"_s << "Dvorak Cestina";
    // The marks are separate combining characters here, and the result has to equal that of the
    // composed spelling.
    QTest::newRow("decomposed input") << u"Dvor\u030Ca\u0301k"_s << "Dvorak";
    QTest::newRow("Polish") << u"Łódź Żółć"_s << "Lodz Zolc";
    // Folding may lengthen a text, since Æ and Þ become two letters each; a length taken before
    // folding is therefore not valid after it.
    QTest::newRow("Nordic") << u"Øresund Ærø Þór Mýrdalsjökull"_s
                            << "Oresund AEro THor Myrdalsjokull";
    QTest::newRow("German") << u"Straße ẞ"_s << "Strasse SS";
    QTest::newRow("French") << u"Œuvre cœur à l'été"_s << "OEuvre coeur a l'ete";
    QTest::newRow("Croatian, Turkish") << u"Đorđe ılık"_s << "Dorde ilik";
    QTest::newRow("Vietnamese stacked marks") << u"Tiếng Việt"_s << "Tieng Viet";
    QTest::newRow("o with stroke and acute") << u"ǿ"_s << "o";
    QTest::newRow("ligature, full width, ellipsis") << u"ﬁne ＡＢＣ…"_s << "fine ABC...";
    QTest::newRow("quotes and dashes")
        << u"Don’t “Stop” – «Now» — ‚x‘"_s << "Don't \"Stop\" - \"Now\" - 'x'";
    QTest::newRow("signs with a near form")
        << u"a; b {c} <d> ~e `f´ ¡g! ¿h?"_s << "a: b (c) (d) -e 'f' !g! ?h?";
    QTest::newRow("no-break space, tab") << u"a\u00A0b\tc"_s << "a b c";
    // Characters without a base letter in the font pass through unchanged and are not dropped,
    // which is what lets lineText notice them.
    QTest::newRow("Cyrillic stays") << u"Кино"_s << u"Кино"_s;
    QTest::newRow("Japanese stays") << u"東京事変"_s << u"東京事変"_s;
}

void TestTitleText::folding() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(skintext::foldToFont(text), folded);
}

// Folded when that leaves only characters the font has; else the text whole, composed.
void TestTitleText::lineText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "Track 1 (0:30)"
                           << "Track 1 (0:30)";
    QTest::newRow("diacritics") << u"Dvořák (3:12)"_s << "Dvorak (3:12)";
    QTest::newRow("Cyrillic") << u"Кино (4:01)"_s << u"Кино (4:01)"_s;
    // The choice is made for the whole line. The Cyrillic word rules out the bitmap font, so the
    // Czech word keeps its marks too and the dash stays long.
    QTest::newRow("Latin with Cyrillic keeps its marks")
        << u"Dvořák – Кино"_s << u"Dvořák – Кино"_s;
    // Two characters go in and one comes out: even a text that is not folded is composed.
    QTest::newRow("decomposed Cyrillic composed") << u"И\u0306"_s << u"Й"_s;
    // The bar is plain ASCII, but folding has nothing to turn it into, so the line comes back as
    // it was.
    QTest::newRow("sign without a near form") << "a | b"
                                              << "a | b";
}

void TestTitleText::lineText() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(skintext::lineText(text), line);
}

void TestTitleText::foldedTextDrawsLikeItsBaseLetters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("Czech") << u"Dvořák Čeština"_s << "Dvorak Cestina";
    QTest::newRow("decomposed") << u"Dvor\u030Ca\u0301k"_s << "Dvorak";
    // The 12 characters fold to 14, so the picture has to be 14 * 5 = 70 pixels wide and not 60.
    QTest::newRow("wider when folded") << u"Straße Œuvre"_s << "Strasse OEuvre";
}

void TestTitleText::foldedTextDrawsLikeItsBaseLetters() {
    QFETCH(QString, text);
    QFETCH(QString, plain);
    const QImage expected = drawn(font_, plain);
    // Checked before the comparison, so that two equally empty pictures cannot pass as a match.
    QCOMPARE(expected.width(), 5 * plain.size());
    QCOMPARE(drawn(font_, text), expected);
    QCOMPARE(skintext::lineWidth(text), 5 * plain.size());
}

void TestTitleText::fontColours_data() {
    QTest::addColumn<QImage>("sheet");
    QTest::addColumn<QRgb>("paper");
    QTest::addColumn<QRgb>("ink");
    // The shipped skins' display colours, as the skin generator draws their font.
    QTest::newRow("Zunovo") << shippedTextSheet("Zunovo") << QRgb(0xff08141b) << QRgb(0xff62e6ee);
    QTest::newRow("Zunovo Pocket")
        << shippedTextSheet("Zunovo Pocket") << QRgb(0xffabbb8b) << QRgb(0xff2c3a1e);

    // Smoothed letters: an edge colour next to the ink, less of it.
    QImage smoothed(155, 18, QImage::Format_RGB32);
    smoothed.fill(0xff000010);
    // Each of the 26 cells gets five white pixels and one grey, 130 against 26, while the rest of
    // the sheet stays background. The ink must come out as pure white and not as the edge colour
    // or a blend.
    for (int cell = 0; cell < 26; ++cell) {
        for (int y = 0; y < 5; ++y)
            smoothed.setPixel(5 * cell + 1, y, 0xffffffff);
        smoothed.setPixel(5 * cell + 2, 2, 0xff808088);
    }
    QTest::newRow("smoothed") << smoothed << QRgb(0xff000010) << QRgb(0xffffffff);
    QImage plain(155, 18, QImage::Format_RGB32);
    plain.fill(0xff203040);
    // With no second colour to find, ink and paper are the same.
    QTest::newRow("one colour") << plain << QRgb(0xff203040) << QRgb(0xff203040);
    // A null image must be accepted and gives opaque black for both.
    QTest::newRow("no sheet") << QImage() << QRgb(0xff000000) << QRgb(0xff000000);
}

void TestTitleText::fontColours() {
    QFETCH(QImage, sheet);
    QFETCH(QRgb, paper);
    QFETCH(QRgb, ink);
    const skintext::FontColours colours = skintext::fontColours(sheet);
    QCOMPARE(colours.paper, paper);
    QCOMPARE(colours.ink, ink);
}

// Never blank: letters in the ink on the paper, and nothing else, in both shipped skins.
void TestTitleText::otherScriptsDrawInTheSkinsColours_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("paper");
    QTest::addColumn<QRgb>("ink");
    // Two skins with three texts give six rows. The colours repeat those in fontColours_data, so a
    // change to a skin's display colours has to be made in both places.
    for (const auto& [skin, paper, ink] : {std::tuple{"Zunovo", 0xff08141bu, 0xff62e6eeu},
                                           std::tuple{"Zunovo Pocket", 0xffabbb8bu, 0xff2c3a1eu}}) {
        for (const QString& text : {u"Кино"_s, u"東京事変"_s, u"Ελλάδα"_s}) {
            QTest::addRow("%s, %s", skin, qPrintable(text))
                << QString(skin) << text << QRgb(paper) << QRgb(ink);
        }
    }
}

void TestTitleText::otherScriptsDrawInTheSkinsColours() {
    QFETCH(QString, skin);
    QFETCH(QString, text);
    QFETCH(QRgb, paper);
    QFETCH(QRgb, ink);
    const QImage picture = drawn(shippedTextSheet(skin), text);
    // A lower bound of three pixels per character, 12 for the four letters of Кино, because the
    // widths of a system font differ between machines.
    QVERIFY(picture.width() >= 3 * text.size());
    QCOMPARE(picture.height(), 6);
    // Exact equality works both ways: a missing ink means a blank picture, and an extra colour
    // means the letters were smoothed.
    QCOMPARE(coloursOf(picture), (std::set<QRgb>{paper, ink}));
    QCOMPARE(picture.width(), skintext::lineWidth(text));
}

// The tests create widgets and draw with system fonts, both of which need the application object
// this macro sets up.
QTEST_MAIN(TestTitleText)
#include "test_titletext.moc"
