#include "skin/FontFolding.h"

#include <QHash>

namespace skintext {

namespace {

// Letters that Unicode does not decompose into a base letter and a mark, in both cases, and
// signs the font has a close form of.
const QHash<char16_t, QStringView>& nearestForms() {
    // clang-format off
    static const QHash<char16_t, QStringView> forms = {
        {u'Ø', u"O"}, {u'ø', u"o"}, {u'ß', u"ss"}, {u'ẞ', u"SS"}, {u'Æ', u"AE"}, {u'æ', u"ae"},
        {u'Œ', u"OE"}, {u'œ', u"oe"}, {u'Ł', u"L"}, {u'ł', u"l"}, {u'Đ', u"D"}, {u'đ', u"d"},
        {u'Ð', u"D"}, {u'ð', u"d"}, {u'Þ', u"TH"}, {u'þ', u"th"}, {u'ı', u"i"}, {u'Ħ', u"H"},
        {u'ħ', u"h"}, {u'Ŧ', u"T"}, {u'ŧ', u"t"}, {u'ĸ', u"k"}, {u'Ŋ', u"N"}, {u'ŋ', u"n"},
        {u'ſ', u"s"},
        // Quotes, dashes and brackets.
        {u'‘', u"'"}, {u'’', u"'"}, {u'‚', u"'"}, {u'‛', u"'"}, {u'`', u"'"}, {u'´', u"'"},
        {u'′', u"'"}, {u'“', u"\""}, {u'”', u"\""}, {u'„', u"\""}, {u'‟', u"\""}, {u'″', u"\""},
        {u'«', u"\""}, {u'»', u"\""}, {u'‐', u"-"}, {u'‑', u"-"}, {u'‒', u"-"}, {u'–', u"-"},
        {u'—', u"-"}, {u'―', u"-"}, {u'−', u"-"}, {u'~', u"-"}, {u'{', u"("}, {u'}', u")"},
        {u'<', u"("}, {u'>', u")"}, {u';', u":"}, {u'¡', u"!"}, {u'¿', u"?"}, {u'⁄', u"/"},
        {u'×', u"x"},
    };
    // clang-format on
    return forms;
}

bool isMark(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Each character of the table replaced by its form; marks dropped.
QString replaceNearest(const QString& text) {
    QString replaced;
    replaced.reserve(text.size());
    for (const QChar c : text) {
        if (isMark(c))
            continue;
        if (const auto form = nearestForms().constFind(c.unicode()); form != nearestForms().cend())
            replaced += *form;
        else if (c.isSpace())
            replaced += u' ';
        else
            replaced += c;
    }
    return replaced;
}

} // namespace

QString foldToFont(const QString& text) {
    // The table goes first for signs that decompose into something worse (´ into a space and
    // a mark), and again for letters that only show up in a decomposition (ǿ into ø and a
    // mark). Compatibility decomposition also takes ligatures (ﬁ), full-width letters and the
    // ellipsis apart into characters the font has.
    return replaceNearest(replaceNearest(text).normalized(QString::NormalizationForm_KD));
}

} // namespace skintext
