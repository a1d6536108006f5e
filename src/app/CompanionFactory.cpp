/*
 * Resolves a class name to a library, loads that library once and asks its exported function for
 * the object; each step that fails throws CompanionError.
 */
#include "app/CompanionFactory.h"

#include <dlfcn.h>

CompanionFactory::CompanionFactory(QString ownLibrary, ClassRegistry registry)
    : ownLibrary_(std::move(ownLibrary)), registry_(std::move(registry)) {}

std::unique_ptr<CompanionObject> CompanionFactory::create(const QString& className) {
    const QString library = registry_.libraryFor(className);
    if (library.isEmpty())
        throw CompanionError(className + QStringLiteral(": class not registered"));
    // Checked on each call and before dlopen, since loading a library already runs its
    // initialisers.
    if (!ClassRegistry::sameFile(library, ownLibrary_))
        throw CompanionError(className + QStringLiteral(" is registered to another library: ") +
                             library);

    auto found = factories_.find(library);
    if (found == factories_.end()) {
        // Never closed: the objects it makes carry its code until the process ends.
        void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW makes unresolved symbols fail here and not at a later call.
        if (!handle)
            throw CompanionError(QString::fromLocal8Bit(dlerror()));
        auto fn = reinterpret_cast<OlvexCreateObjectFn>(dlsym(handle, OlvexCreateObjectSymbol));
        if (!fn)
            throw CompanionError(library + QStringLiteral(": no object factory"));
        // Stored only after both lookups succeed, so a failed load is tried again on the next
        // call.
        found = factories_.emplace(library, fn).first;
    }
    std::unique_ptr<CompanionObject> object(found->second(className.toUtf8().constData()));
    if (!object)
        throw CompanionError(className + QStringLiteral(": cannot create object"));
    return object;
}
