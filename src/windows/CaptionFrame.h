// A frame with a caption set into its top line, as the dialogs' group frames are drawn: the
// line runs through the middle of the caption, so the frame's content starts right under the
// caption and controls placed a caption's height from the top sit inside it.
#pragma once

#include <QFrame>
#include <QString>

class CaptionFrame : public QFrame {
    Q_OBJECT
public:
    CaptionFrame(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    // Where the caption is drawn, in the frame's coordinates.
    QRect captionRect() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitContents();

    QString caption_;
};
