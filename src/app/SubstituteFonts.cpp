/*
 * Asks Qt which family a request for Tahoma really resolves to, and loads the regular and bold
 * files only on a mismatch.
 */
#include "app/SubstituteFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

void registerSubstituteFonts() {
    if (QFontInfo(QFont(QStringLiteral("Tahoma"))).family() == QLatin1String("Tahoma"))
        return;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(QLatin1String(file)))
            QFontDatabase::addApplicationFont(QLatin1String(file));
    }
}
