/*
 * Shell services on top of Qt's standard paths, dialogs and file calls. The start-up entry is one
 * file whose path autostartEntry() builds: CreateShortcut writes it and CheckCut removes it.
 * Folders are handed out with a closing slash, times are turned from seconds to text and back, and
 * failures or unusable input are thrown as CompanionError.
 */
#include "ShellFiles.h"

#include "AtomicFile.h"
#include "DesktopEntry.h"
#include "PluginObjects.h"
#include "TimeText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString autostartEntry() {
    return QDir(autostartFolder()).filePath(autostartEntryName());
}

// Shortened paths keep the first two folders and the file name.
constexpr int ShortPathLength = 48;
} // namespace

QString ShellFiles::version() const {
    return QStringLiteral("Olvex_v1 version 1.0");
}

void ShellFiles::AboutPlugin(bool& topMost) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("About Olvex_v1"),
                    QStringLiteral("Olvex_v1 version 1.0\n\nThe Zunovo companion: playback, tags, "
                                   "playlists, settings and shell services."),
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    box.exec();
}

QString ShellFiles::SpecialFolder(int16_t folder, QWidget*) {
    switch (folder) {
    case 0:
        return withSeparator(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case 5:
        return withSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The same folder that CreateShortcut writes its entry into.
    case StartupFolder:
        return withSeparator(autostartFolder());
    case 13:
        return withSeparator(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
    default:
        throw CompanionError(QStringLiteral("Unknown special folder %1").arg(folder));
    }
}

void ShellFiles::CreateShortcut(const QString& appFolder, const QString& exeName, QWidget*) {
    const QString program = QDir(appFolder).filePath(exeName);
    // The entry starts the program with no arguments. Writing over an existing entry replaces it,
    // so a changed program folder is taken up by calling this again.
    if (!writeFileAtomically(autostartEntry(), desktopEntryText(program, {})))
        throw CompanionError(QStringLiteral("Cannot write ") + autostartEntry());
}

void ShellFiles::CheckCut(QWidget*) {
    const QString entry = autostartEntry();
    // A missing entry already is the wanted state; only a removal that fails is an error.
    if (QFile::exists(entry) && !QFile::remove(entry))
        throw CompanionError(QStringLiteral("Cannot remove ") + entry);
}

QString ShellFiles::BrowseDir(QWidget* owner, const QString& title, bool& topMost) {
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    // Cancelling gives an empty text, which callers can tell from a choice because a chosen folder
    // ends in a slash.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return withSeparator(dialog.selectedFiles().constFirst());
}

QString ShellFiles::gettime(const QString& seconds) {
    bool ok = false;
    // Empty text, other characters and a number too large for a long all leave ok false. "187"
    // becomes "3:07", while a negative number passes here and gives timeText's empty text.
    const long value = seconds.trimmed().toLong(&ok);
    if (!ok)
        throw CompanionError(QStringLiteral("Not a number of seconds: ") + seconds);
    return timeText(value);
}

long ShellFiles::ConvertMinSec(const QString& text) {
    // Minutes may run to 99 but seconds need two digits up to 59: "3:07" gives 3 * 60 + 7 = 187,
    // and "3:7" is refused. Unlike gettime, surrounding spaces are not trimmed.
    static const QRegularExpression minutesSeconds(QStringLiteral(R"(^(\d{1,2}):([0-5]\d)$)"));
    static const QRegularExpression secondsOnly(QStringLiteral(R"(^\d{1,2}$)"));
    if (const auto match = minutesSeconds.match(text); match.hasMatch())
        return match.captured(1).toLong() * 60 + match.captured(2).toLong();
    if (secondsOnly.match(text).hasMatch())
        return text.toLong();
    throw CompanionError(QStringLiteral("Not a time: ") + text);
}

QString ShellFiles::MakeShort(const QString& path) {
    if (path.size() <= ShortPathLength)
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    // An absolute path starts with an empty part before its first slash, so parts 0 to 2 are the
    // root and two folders. "/home/user/Music/Live/song.mp3", if it were over the limit, would
    // become "/home/user/.../song.mp3". With four parts or fewer nothing lies between those and
    // the file name. Names are not cut, so the result may still exceed the limit.
    if (parts.size() <= 4)
        return path;
    return QStringList{parts[0], parts[1], parts[2], QStringLiteral("..."), parts.last()}.join(
        QLatin1Char('/'));
}

std::unique_ptr<clsFiles> makeFiles() {
    return std::make_unique<ShellFiles>();
}
