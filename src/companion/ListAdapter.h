// What the program asks the list object about a file name. The object takes the name by
// reference and leaves it as it was; here it is a value.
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
