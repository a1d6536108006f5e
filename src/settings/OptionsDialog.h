// The options dialog frmSet.
#pragma once

#include <QDialog>

class PlayerApp;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(PlayerApp& app);

private:
    PlayerApp& app_;
};
