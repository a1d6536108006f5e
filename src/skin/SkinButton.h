// A skinned button over a picture area (or a plain hot spot). It owns its press state: a left
// press arms it and shows the pressed sprite; moves show the pressed sprite only while the
// left button alone is held over it; a left release shows the normal sprite; a release over
// it (a click, with either button) emits clicked() only when a left press armed it. A right
// press therefore never clicks, nor does a left press released off the button.
#pragma once

#include <QObject>

#include <functional>

class QMouseEvent;
class QWidget;

class SkinButton : public QObject {
    Q_OBJECT
public:
    // Paints one of the button's sprites; empty for a button without sprites.
    using Sprite = std::function<void()>;

    // Watches `area`'s mouse events and lives as long as it.
    SkinButton(QWidget& area, Sprite normal, Sprite pressed);

    // Whether a left press has armed the button and no click has used it yet.
    bool isArmed() const { return armed_; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    bool over(const QMouseEvent& event) const;
    static void show(const Sprite& sprite);

    QWidget& area_;
    Sprite normal_;
    Sprite pressed_;
    bool armed_ = false;
};
