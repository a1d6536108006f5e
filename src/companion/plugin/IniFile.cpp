/*
 * Stores and fetches values by section and name in one INI file through a single QSettings object,
 * tidies paths, and looks up colours in a skin's pledit.txt. Values become text before they are
 * stored, and flush forces them out and turns a failed write into an exception. A lookup that
 * finds nothing returns the word "Error" instead of throwing.
 */
#include "IniFile.h"

#include "PluginObjects.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {
const QString Missing = QStringLiteral("Error");

QString key(const QString& section, const QString& name) {
    return section + QLatin1Char('/') + name;
}

// QSettings reads an unquoted INI value with commas as a list, so 255,0,0 has to be joined again
// to come back as one text. A float gets the fewest digits that still read back as the same float:
// 0.1F gives 0.1.
QString asText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char(','));
    default:
        return value.toString();
    }
}
} // namespace

QString IniFile::defaultFile() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zunovo/zunovo.ini"));
}

IniFile::IniFile(const QString& file) : settings_(file, QSettings::IniFormat) {}

QString IniFile::LoadIni(const QString& section, const QString& name) {
    const QVariant value = settings_.value(key(section, name));
    return value.isValid() ? asText(value) : Missing;
}

void IniFile::saveini(const QString& section, const QString& name, const QVariant& value) {
    settings_.setValue(key(section, name), asText(value));
}

void IniFile::flush() {
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw CompanionError(QStringLiteral("Cannot write ") + settings_.fileName());
}

QString IniFile::GetLongPath(QString& path) {
    QString text = path.trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    if (text.isEmpty())
        return text;
    // A relative path is resolved against the working directory, and the file need not exist: in
    // /music, "a/../b.mp3" gives /music/b.mp3.
    return QDir::cleanPath(QFileInfo(text).absoluteFilePath());
}

QString IniFile::GetShortPath(QString& path) {
    return path;
}

QString IniFile::loadcolor(const QString& section, const QString& name, const QString& skinFolder) {
    const QString file = findFileIgnoringCase(skinFolder, QStringLiteral("pledit.txt"));
    if (file.isEmpty())
        return Missing;
    return readProfileString(file, section, name).value_or(Missing);
}

std::unique_ptr<clsIni> makeIni() {
    return std::make_unique<IniFile>();
}
