// The list object's file-name services as the program uses them: a path goes in as a value, not
// through the companion's by-reference parameter, which the services never change.
#pragma once

#include <QString>

class clsList;

class ListAdapter {
public:
    explicit ListAdapter(clsList& list) : list_(list) {}

    // The file's extension without the dot, as written ("M3U" stays "M3U"); empty for none.
    QString extension(const QString& path) const;

private:
    clsList& list_;
};
