/*
 * A single text value is kept in a per-user INI file, which is opened anew for each call, so the
 * object itself holds nothing but the path.
 */
#include "settings/RegistrationFlag.h"

#include "companion/FailurePolicy.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
// QSettings takes the part before the slash as the section, so the file holds "Loaded" under
// [Ostrevin].
const QString Key = QStringLiteral("Ostrevin/Loaded");

void commit(QSettings& store) {
    // Setting and removing report no error themselves; writing out now makes one show in the
    // status.
    store.sync();
    if (store.status() != QSettings::NoError)
        throw StepFailed();
}
} // namespace

QString RegistrationFlag::defaultFile() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zunovo/registry.ini"));
}

RegistrationFlag::RegistrationFlag(QString file) : file_(std::move(file)) {}

QString RegistrationFlag::Loaded() const {
    return QSettings(file_, QSettings::IniFormat).value(Key).toString();
}

void RegistrationFlag::setLoaded(const QString& text) {
    QSettings store(file_, QSettings::IniFormat);
    store.setValue(Key, text);
    commit(store);
}

void RegistrationFlag::removeLoaded() {
    QSettings store(file_, QSettings::IniFormat);
    store.remove(Key);
    commit(store);
}
