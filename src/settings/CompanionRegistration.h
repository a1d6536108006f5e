// Registering the companion library's classes for this user, and taking them out again: at the
// first start and from the options dialog's menus.
#pragma once

#include <QString>

class QWidget;

// Marks the companion as registered, then calls the library's register entry.
void RegisterCompanion(QWidget* owner, const QString& libraryPath);
// Calls the library's unregister entry, then clears the mark.
void UnregisterCompanion(QWidget* owner, const QString& libraryPath);
// Loads the library and calls its register (or unregister) entry; a library that cannot be
// loaded, or lacks the entry, does nothing.
void CallRegServer(QWidget* owner, const QString& libraryPath, bool registerIt);
