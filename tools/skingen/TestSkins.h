// The skins the tests load: the default skin with one odd size, a missing file, other file
// name cases, other BMP depths or odd colour files. One folder each, named for what is odd.
#pragma once

#include <QString>

namespace skingen {

// Writes every test skin into `root` (which is emptied first).
void writeTestSkins(const QString& root);

} // namespace skingen
