// Creates companion objects by class name: the class registry names the library, which is
// loaded once and stays loaded for the life of the process, as its objects do. Only the
// program's own library is ever loaded: the registry is a file any program of the user can
// write.
#pragma once

#include "companion/ClassRegistry.h"
#include "companion/Companion.h"

#include <map>
#include <memory>

class CompanionFactory {
public:
    CompanionFactory(QString ownLibrary, ClassRegistry registry = ClassRegistry());

    // Throws CompanionError when the class is not registered, is registered to another
    // library than the program's own, its library does not load or the library does not
    // make the object.
    std::unique_ptr<CompanionObject> create(const QString& className);

    template <class T> std::unique_ptr<T> create(const QString& className) {
        auto object = create(className);
        auto* typed = dynamic_cast<T*>(object.get());
        if (!typed)
            throw CompanionError(className + QStringLiteral(": wrong object type"));
        object.release();
        return std::unique_ptr<T>(typed);
    }

private:
    QString ownLibrary_;
    ClassRegistry registry_;
    std::map<QString, OlvexCreateObjectFn> factories_; // by library path
};
