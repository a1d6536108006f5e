// The per-user class registry: which library provides each companion class.
#pragma once

#include <QString>
#include <QStringList>

class ClassRegistry {
public:
    // $XDG_CONFIG_HOME/zunovo/classes.ini
    static QString defaultFile();
    // The eleven class names the companion library provides, "Olvex_v1." included.
    static QStringList companionClasses();

    explicit ClassRegistry(QString file = defaultFile());

    // Returns false when the registry file cannot be written.
    bool registerClass(const QString& className, const QString& libraryPath);
    bool unregisterClass(const QString& className);
    // Empty when the class is not registered.
    QString libraryFor(const QString& className) const;
    // True when every companion class names `libraryPath` (the same file, however named).
    bool allRegisteredTo(const QString& libraryPath) const;
    static bool sameFile(const QString& a, const QString& b);

private:
    QString file_;
};
