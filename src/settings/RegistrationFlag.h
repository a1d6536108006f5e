// The per-user flag `Loaded` (application Zunovo, section Ostrevin): registration of the
// companion library was attempted. Kept in $XDG_CONFIG_HOME/zunovo/registry.ini.
#pragma once

#include <QString>

class RegistrationFlag {
public:
    static QString defaultFile();
    explicit RegistrationFlag(QString file = defaultFile());

    QString Loaded() const; // empty when absent
    void setLoaded(const QString& text);
    void removeLoaded();

private:
    QString file_;
};
