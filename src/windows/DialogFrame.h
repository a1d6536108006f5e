// What every dialog of the player shares: its name, caption, fixed client size, the Tahoma
// 8.25 pt face its layout is measured in, deletion on close, and a place in the screen's centre.
#pragma once

#include <QSize>
#include <QString>

#include <QRect>

class QDialog;
class QPushButton;
class QWidget;

void setUpDialog(QDialog& dialog, const QString& name, const QString& caption, QSize size);
// A dialog's push button, named and placed. It is never pressed by Enter in a text box: the
// dialogs act on Enter themselves, once.
QPushButton* dialogButton(QWidget* parent, const char* name, const char* caption, QRect place,
                          const char* tip = nullptr);
