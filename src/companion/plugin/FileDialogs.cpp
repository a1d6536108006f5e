#include "FileDialogs.h"

#include "PluginObjects.h"

#include <QFileInfo>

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
        // Qt reads the patterns from the last parentheses, so ours go last.
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

void FileDialogs::ShowOpen(bool& topMost) {
    show(QFileDialog::AcceptOpen, topMost);
}

void FileDialogs::ShowSave(bool& topMost) {
    show(QFileDialog::AcceptSave, topMost);
}

void FileDialogs::show(QFileDialog::AcceptMode mode, bool topMost) {
    QFileDialog dialog(owner_, title_);
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(filter_);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        if (cancelError_)
            throw CompanionError(QStringLiteral("Cancel was selected."));
        return;
    }
    fileName_ = dialog.selectedFiles().constFirst();
    fileTitle_ = QFileInfo(fileName_).fileName();
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    filterIndex_ = index < 0 ? 1 : index + 1;
}

std::unique_ptr<clsCDex> makeCDex() {
    return std::make_unique<FileDialogs>();
}
