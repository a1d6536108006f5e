#include "settings/OptionsDialog.h"

#include "app/PlayerApp.h"

OptionsDialog::OptionsDialog(PlayerApp& app) : app_(app) {
    setObjectName(QStringLiteral("frmSet"));
    setWindowTitle(QStringLiteral("Options and preferences..."));
}
