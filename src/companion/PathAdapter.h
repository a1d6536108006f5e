// The settings object's path conversions as the program uses them: a path goes in as a value,
// not through the companion's by-reference parameter, which the conversions never change.
#pragma once

#include <QString>

class clsIni;

class PathAdapter {
public:
    explicit PathAdapter(clsIni& ini) : ini_(ini) {}

    // The whole path a text names (a command-line argument, a stored folder).
    QString longPath(const QString& path) const;
    // The form of a path the settings file stores.
    QString shortPath(const QString& path) const;

private:
    clsIni& ini_;
};
