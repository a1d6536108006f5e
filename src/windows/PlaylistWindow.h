// The playlist window frmPl: 275 x 464, borderless, not in the taskbar, docked right of the
// player window. Its frame is painted onto the window surface from the skin's Pledit.bmp; the
// list view, the scroller and the buttons sit on top. The buttons take their sprites from the
// window's table beside their places and paint themselves from the loaded sheets.
#pragma once

#include "skin/PictureArea.h"
#include "skin/SkinWindow.h"
#include "skin/SpriteButton.h"

#include "windows/PlaylistListView.h"

class SkinScroller;

class PlaylistWindow : public SkinWindow {
    Q_OBJECT
public:
    // Shows the playlist's entries and selection, and paints itself from `sheets`; all three
    // outlive the window.
    PlaylistWindow(QAbstractItemModel& entries, QItemSelectionModel& selection,
                   const SkinSheets& sheets, QWidget* parent = nullptr);

    // The frame (left edge, title bar and bottom bars; the right edge is the scroller's) and
    // every button in its normal look: the look of a newly loaded skin.
    void showSkin();

    // The playlist's entries, and the list view that shows them: title and length columns.
    PlaylistListView* listView() const { return listView_; }
    SkinScroller* scroller() const { return scroller_; }
    SpriteButton* closeButton() const { return closeButton_; }
    SpriteButton* shadeButton() const { return shadeButton_; }
    SpriteButton* addButton() const { return addButton_; }
    SpriteButton* removeButton() const { return removeButton_; }
    SpriteButton* selectButton() const { return selectButton_; }
    SpriteButton* optionsButton() const { return optionsButton_; }
    SpriteButton* listButton() const { return listButton_; }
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
    SpriteButton* button(const char* name);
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
    const SkinSheets& sheets_;
    PlaylistListView* listView_;
    SkinScroller* scroller_;
    SpriteButton* closeButton_;
    SpriteButton* shadeButton_;
    SpriteButton* addButton_;
    SpriteButton* removeButton_;
    SpriteButton* selectButton_;
    SpriteButton* optionsButton_;
    SpriteButton* listButton_;
    PictureArea* entryCountText_;
    QWidget* previousSpot_;
    QWidget* playSpot_;
    QWidget* pauseSpot_;
    QWidget* stopSpot_;
    QWidget* nextSpot_;
    QWidget* openSpot_;
};
