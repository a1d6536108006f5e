// The press of a skinned button (or of a plain hot spot): it owns the press state of the widget
// it watches. A left press arms it and asks for the pressed look; moves ask for the pressed
// look only while the left button alone is held over it, else for the normal one; a left
// release asks for the normal look; a release over it (a click, with either button) emits
// clicked() only when a left press armed it. A right press therefore never clicks, nor does a
// left press released off the button.
#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

class SkinButton : public QObject {
    Q_OBJECT
public:
    // Watches `area`'s mouse events; `parent` owns it, usually the area itself.
    SkinButton(QWidget& area, QObject* parent);

    // Whether a left press has armed the button and no click has used it yet.
    bool isArmed() const { return armed_; }

signals:
    void clicked();
    // The look the button should show now: pressed or normal. Said again on every move.
    void lookChanged(bool pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    bool over(const QMouseEvent& event) const;

    QWidget& area_;
    bool armed_ = false;
};
