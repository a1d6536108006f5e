// The file associations as the program uses them: a type is a row of the file-type table, not
// the companion's number for it, and "every type" is its own request.
#pragma once

#include <QString>

#include <utility>

class clsReg;
struct FileType;

class AssociationAdapter {
public:
    // The program that opens the associated files: its folder and its name.
    AssociationAdapter(clsReg& reg, QString appFolder, QString exeName)
        : reg_(reg), appFolder_(std::move(appFolder)), exeName_(std::move(exeName)) {}

    // Makes the program the one that opens files of `type`.
    void associate(const FileType& type) const;
    // Makes it the one that opens every type: the types the program began with one by one,
    // then all types at once, which takes in the later ones.
    void associateEveryType() const;

private:
    clsReg& reg_;
    const QString appFolder_;
    const QString exeName_;
};
