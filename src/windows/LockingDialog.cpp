#include "windows/LockingDialog.h"

#include <QHideEvent>
#include <QShowEvent>

LockingDialog::LockingDialog(std::function<void(bool)> enablePlayerWindows, Qt::WindowFlags flags)
    : QDialog(nullptr, flags), enablePlayerWindows_(std::move(enablePlayerWindows)) {}

LockingDialog::~LockingDialog() {
    release();
}

void LockingDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !holding_) {
        holding_ = true;
        enablePlayerWindows_(false);
    }
    QDialog::showEvent(event);
}

void LockingDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        release();
    QDialog::hideEvent(event);
}

void LockingDialog::release() {
    if (!holding_)
        return;
    holding_ = false;
    enablePlayerWindows_(true);
}
