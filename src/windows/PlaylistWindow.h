// The playlist window frmPl: 275 x 464, borderless, not in the taskbar, docked right of the
// player window. Its frame is painted onto the window surface from the skin's Pledit.bmp; the
// list view, the scroller and the buttons sit on top.
#pragma once

#include "skin/PictureArea.h"
#include "skin/SkinWindow.h"

#include "windows/PlaylistListView.h"

class SkinScroller;

class PlaylistWindow : public SkinWindow {
    Q_OBJECT
public:
    // Shows the playlist's entries and selection, which outlive the window.
    PlaylistWindow(QAbstractItemModel& entries, QItemSelectionModel& selection,
                   QWidget* parent = nullptr);

    // The playlist's entries, and the list view that shows them: title and length columns.
    PlaylistListView* listView() const { return listView_; }
    SkinScroller* scroller() const { return scroller_; }
    PictureArea* closeButton() const { return closeButton_; }
    PictureArea* shadeButton() const { return shadeButton_; }
    PictureArea* addButton() const { return addButton_; }
    PictureArea* removeButton() const { return removeButton_; }
    PictureArea* selectButton() const { return selectButton_; }
    PictureArea* optionsButton() const { return optionsButton_; }
    PictureArea* listButton() const { return listButton_; }
    PictureArea* entryCountText() const { return entryCountText_; }
    // Transparent hot spots over the bottom-right piece of the frame.
    QWidget* previousSpot() const { return previousSpot_; }
    QWidget* playSpot() const { return playSpot_; }
    QWidget* pauseSpot() const { return pauseSpot_; }
    QWidget* stopSpot() const { return stopSpot_; }
    QWidget* nextSpot() const { return nextSpot_; }
    QWidget* openSpot() const { return openSpot_; }

private:
    PictureArea* area(const char* name, int x, int y, int w, int h, const char* tip = nullptr);
    QWidget* hotSpot(const char* name, int x, int y);
    // Menu item areas the window holds but never shows: the buttons open menus instead.
    void addHiddenAreas();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

signals:
    // An arrow released over the window itself (the list reports its own): skip back (-1)
    // or forward (+1).
    void skipRequested(int direction);

private:
    PlaylistListView* listView_;
    SkinScroller* scroller_;
    PictureArea* closeButton_;
    PictureArea* shadeButton_;
    PictureArea* addButton_;
    PictureArea* removeButton_;
    PictureArea* selectButton_;
    PictureArea* optionsButton_;
    PictureArea* listButton_;
    PictureArea* entryCountText_;
    QWidget* previousSpot_;
    QWidget* playSpot_;
    QWidget* pauseSpot_;
    QWidget* stopSpot_;
    QWidget* nextSpot_;
    QWidget* openSpot_;
};
