// clsTray: the notification-area icon. Its clicks reach the owner window as mouse moves whose
// x carries the mouse message, as the program decodes them with TrayEvent.
#pragma once

#include "companion/Companion.h"

#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

class TrayIcon : public clsTray {
public:
    static constexpr long LeftButtonUp = 514;
    static constexpr long RightButtonUp = 517;
    static constexpr long MouseMove = 512;

    TrayIcon();
    ~TrayIcon() override;

    void AddTrayIcon(const QIcon& icon, QWidget* window, const QString& tip) override;
    void RemoveTrayIcon() override;
    void ToolTip(const QString& text) override;
    void changetrayicon(const QIcon& icon) override;
    long TrayEvent(float& x) override;

    // Sends that mouse message to the window, as a click on the icon does.
    void deliver(long message);
    QSystemTrayIcon* icon() const { return icon_.get(); }

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
    QPointer<QWidget> window_;
    long pending_ = 0; // the message posted and not yet decoded
};
