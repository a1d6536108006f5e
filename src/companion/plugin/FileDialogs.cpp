#include "FileDialogs.h"

#include "PluginObjects.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The "(*.mp3)" groups a label ends in: the patterns it shows of its own.
const QRegularExpression& shownPatterns() {
    static const QRegularExpression groups(QStringLiteral(R"((\s*\([^()]*[*?][^()]*\))+\s*$)"));
    return groups;
}

// Saving, a name typed without an extension gets the one of the chosen filter, before the
// dialog asks whether to replace an existing file of that name: the filter chosen can change
// up to the last moment.
class CommonDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        if (acceptMode() == AcceptSave)
            setDefaultSuffix(FileDialogs::defaultSuffix(selectedNameFilter()));
        QFileDialog::accept();
    }
};
} // namespace

QStringList FileDialogs::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // Qt reads the patterns from the last parentheses, so ours go last, and alone.
        QString label = parts[i];
        label.remove(shownPatterns());
        filters << label.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

QString FileDialogs::defaultSuffix(const QString& nameFilter) {
    static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.([A-Za-z0-9]+)[ )])"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

void FileDialogs::ShowOpen(bool& topMost) {
    show(QFileDialog::AcceptOpen, topMost);
}

void FileDialogs::ShowSave(bool& topMost) {
    show(QFileDialog::AcceptSave, topMost);
}

void FileDialogs::show(QFileDialog::AcceptMode mode, bool topMost) {
    CommonDialog dialog(owner_, title_);
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode(multiSelect_ ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(filter_);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (filterIndex_ >= 1 && filterIndex_ <= filters.size())
        dialog.selectNameFilter(filters[filterIndex_ - 1]);
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        if (cancelError_)
            throw CompanionError(QStringLiteral("Cancel was selected."));
        return;
    }
    fileNames_ = dialog.selectedFiles();
    fileName_ = fileNames_.constFirst();
    fileTitle_ = QFileInfo(fileName_).fileName();
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    filterIndex_ = index < 0 ? 1 : index + 1;
}

std::unique_ptr<clsCDex> makeCDex() {
    return std::make_unique<FileDialogs>();
}
