// ID3 version 1 tags as the tag editor reads them: the input becomes an .mp3 file whose tag is
// read through the companion's tag object.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "Id3Tag.h"

namespace {

using fuzzing::check;

// ID3v1 keeps 30 bytes for each text field; the editor's boxes hold no more.
constexpr qsizetype fieldLimit = 30;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString path =
        fuzzing::writeScratchFile(QStringLiteral("input.mp3"), fuzzing::inputBytes(data, size));
    Id3Tag tag;
    try {
        tag.ReadTag(path);
    } catch (const CompanionError&) {
        return 0; // a file that cannot be read is reported, as the editor shows
    }
    check(tag.FileName() == path, "the tag does not name its file");
    for (const QString& field : {tag.Title(), tag.Artist(), tag.Album(), tag.Comments()})
        check(field.size() <= fieldLimit, "a field longer than ID3v1 holds");
    check(tag.Genre() >= 0 && tag.Genre() <= Id3Tag::noGenre, "a genre outside one byte");
    return 0;
}
