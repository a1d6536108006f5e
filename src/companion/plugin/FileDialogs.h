// clsCDex: the open and save dialogs, driven by properties put before Show and read after.
#pragma once

#include "companion/Companion.h"

#include <QFileDialog>
#include <QPointer>

class FileDialogs : public clsCDex {
public:
    void setCancelError(bool cancelError) override { cancelError_ = cancelError; }
    void sethOwner(QWidget* owner) override { owner_ = owner; }
    void setDialogTitle(const QString& title) override { title_ = title; }
    void setFilter(const QString& filter) override { filter_ = filter; }
    QString FileName() const override { return fileName_; }
    void setFileName(const QString& name) override { fileName_ = name; }
    QString FileTitle() const override { return fileTitle_; }
    void setFileTitle(const QString& title) override { fileTitle_ = title; }
    long FilterIndex() const override { return filterIndex_; }
    void setFilterIndex(long index) override { filterIndex_ = index; }
    void ShowOpen(bool& topMost) override;
    void ShowSave(bool& topMost) override;
    void setMultiSelect(bool multiSelect) override { multiSelect_ = multiSelect; }
    QStringList FileNames() const override { return fileNames_; }

    // "Playlists|*.m3u;*.pls|All files|*.*" as Qt name filters. A label that shows patterns
    // of its own ("MP3 Files (*.mp3)") shows the filter's patterns once, in their place.
    static QStringList nameFilters(const QString& filter);
    // The extension a name typed without one gets under that name filter: its first pattern's,
    // when that is a plain "*.ext"; none for "All files".
    static QString defaultSuffix(const QString& nameFilter);

private:
    void show(QFileDialog::AcceptMode mode, bool topMost);

    bool cancelError_ = false;
    QPointer<QWidget> owner_;
    QString title_;
    QString filter_;
    QString fileName_;
    QStringList fileNames_;
    bool multiSelect_ = false;
    QString fileTitle_;
    long filterIndex_ = 1;
};
