// The modal file dialog a menu item or a key opens: its title and the window that owns it,
// then cancelled. The poll acts from inside the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QThread>
#include <QTimer>

#include <memory>

struct FileDialogSeen {
    QString title;
    QString owner;
};

inline std::unique_ptr<QTimer> cancelFileDialog(FileDialogSeen& seen) {
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() < 1)
            return;
        seen.title = dialog->windowTitle();
        seen.owner = dialog->parentWidget() ? dialog->parentWidget()->objectName() : QString();
        dialog->reject();
    });
    poll->start(20);
    return poll;
}
