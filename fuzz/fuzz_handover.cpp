// The single-instance hand-over: the input is the message a second start sends to the running
// player; its files and command are decoded, and the files made the long paths and extensions
// the receiving command line handles.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "IniFile.h"
#include "PlaylistOps.h"
#include "app/InstanceGuard.h"
#include "companion/ListAdapter.h"
#include "companion/PathAdapter.h"

#include <QDir>

using fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static IniFile ini(QDir(fuzzing::scratchFolder()).filePath(QStringLiteral("settings.ini")));
    static PlaylistOps list;
    const StartRequest request = InstanceGuard::decode(fuzzing::inputBytes(data, size));
    check(InstanceGuard::decode(InstanceGuard::encode(request)) == request,
          "a decoded request does not survive a second hand-over");
    for (const QString& argument : request.files) {
        check(!argument.isEmpty(), "an empty argument was handed over");
        const QString path = PathAdapter(ini).longPath(argument);
        check(path.isEmpty() || QDir::isAbsolutePath(path), "a long path that is not absolute");
        ListAdapter(list).extension(path);
    }
    return 0;
}
