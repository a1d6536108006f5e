/*
 * Registration keeps a stored flag and calls an entry point of the companion library, loaded just
 * for that call. The flag is written before registering but cleared after unregistering, and each
 * step has its own skipOnFailure, so that trouble with the flag does not hold up the library call.
 */
#include "settings/CompanionRegistration.h"

#include "companion/Companion.h"
#include "companion/FailurePolicy.h"
#include "settings/RegistrationFlag.h"

#include <dlfcn.h>

void RegisterCompanion(QWidget* owner, const QString& libraryPath) {
    skipOnFailure([] { RegistrationFlag().setLoaded(QStringLiteral("True")); });
    skipOnFailure([&] { CallRegServer(owner, libraryPath, true); });
}

void UnregisterCompanion(QWidget* owner, const QString& libraryPath) {
    skipOnFailure([&] { CallRegServer(owner, libraryPath, false); });
    skipOnFailure([] {
        RegistrationFlag flag;
        if (!flag.Loaded().isEmpty())
            flag.removeLoaded();
    });
}

void CallRegServer(QWidget*, const QString& libraryPath, bool registerIt) {
    void* library = dlopen(libraryPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    void* registerEntry = library ? dlsym(library, "DllRegisterServer") : nullptr;
    void* unregisterEntry = library ? dlsym(library, "DllUnregisterServer") : nullptr;
    void* entry = registerIt ? registerEntry : unregisterEntry;
    // Null covers both an unloadable library and a missing entry.
    if (entry)
        reinterpret_cast<OlvexRegServerFn>(entry)(); // its result is not examined
    // Closed last, since `entry` points into the library.
    if (library)
        dlclose(library);
}
