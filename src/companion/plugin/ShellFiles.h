// clsFiles: shell services: special folders, the start-up entry, folder browsing, time texts.
#pragma once

#include "companion/Companion.h"

// Holds no data, so calls are independent of each other; what lasts between them is the start-up
// entry on disk, which CreateShortcut and CheckCut share. Owner windows matter only to BrowseDir,
// as its dialog's parent.
class ShellFiles : public clsFiles {
public:
    static constexpr int16_t StartupFolder = 7;

    QString version() const override;
    void AboutPlugin(bool& topMost) override;
    QString SpecialFolder(int16_t folder, QWidget* owner) override;
    void CreateShortcut(const QString& appFolder, const QString& exeName, QWidget* owner) override;
    void CheckCut(QWidget* owner) override;
    QString BrowseDir(QWidget* owner, const QString& title, bool& topMost) override;
    QString gettime(const QString& seconds) override;
    long ConvertMinSec(const QString& text) override;
    QString MakeShort(const QString& path) override;
};
