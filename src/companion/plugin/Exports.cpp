// The plugin's exported entry points: self-registration and the factory.
#include "PluginObjects.h"
#include "companion/ClassRegistry.h"

#include <dlfcn.h>

extern "C" {
__attribute__((visibility("default"))) long DllRegisterServer();
__attribute__((visibility("default"))) long DllUnregisterServer();
__attribute__((visibility("default"))) CompanionObject* OlvexCreateObject(const char* className);
}

namespace {
// The library's own path, as the registry should name it.
QString libraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 || !info.dli_fname)
        return {};
    return QString::fromLocal8Bit(info.dli_fname);
}
} // namespace

long DllRegisterServer() {
    const QString path = libraryPath();
    if (path.isEmpty())
        return 1;
    ClassRegistry registry;
    bool ok = true;
    for (const QString& name : ClassRegistry::companionClasses())
        ok = registry.registerClass(name, path) && ok;
    return ok ? 0 : 1;
}

long DllUnregisterServer() {
    ClassRegistry registry;
    bool ok = true;
    for (const QString& name : ClassRegistry::companionClasses())
        ok = registry.unregisterClass(name) && ok;
    return ok ? 0 : 1;
}

CompanionObject* OlvexCreateObject(const char* className) {
    try {
        return makeCompanionObject(QString::fromUtf8(className)).release();
    } catch (...) {
        return nullptr; // a constructor that fails means the object cannot be created
    }
}
