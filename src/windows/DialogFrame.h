// What every dialog of the player shares: its name, caption, fixed client size, the Tahoma
// 8.25 pt face its layout is measured in, deletion on close, and a place in the screen's centre.
#pragma once

#include <QSize>
#include <QString>

class QDialog;

void setUpDialog(QDialog& dialog, const QString& name, const QString& caption, QSize size);
