// clsIni: the program's settings file ($XDG_CONFIG_HOME/zunovo/zunovo.ini) and path forms.
#pragma once

#include "companion/Companion.h"

#include <QSettings>

class IniFile : public clsIni {
public:
    // The settings file the program uses.
    static QString defaultFile();
    explicit IniFile(const QString& file = defaultFile());

    QString LoadIni(const QString& section, const QString& key) override;
    void saveini(const QString& section, const QString& key, const QVariant& value) override;
    void flush() override;
    QString GetLongPath(QString& path) override;
    QString GetShortPath(QString& path) override;
    QString loadcolor(const QString& section, const QString& key,
                      const QString& skinFolder) override;

private:
    // Held for the object's life, so that values put by saveini are written together when
    // flushed: QSettings replaces the file atomically.
    QSettings settings_;
};
