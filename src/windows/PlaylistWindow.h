// The playlist window frmPl: 275 x 464, borderless, not in the taskbar, docked right of the
// player window. Its frame is painted onto the window surface from the skin's Pledit.bmp; the
// list view, the scroller and the buttons sit on top.
#pragma once

#include "skin/PictureArea.h"
#include "skin/SkinWindow.h"

#include "windows/PlaylistListView.h"

class ctlScroller;

class PlaylistWindow : public SkinWindow {
    Q_OBJECT
public:
    // Shows the playlist's entries and selection, which outlive the window.
    PlaylistWindow(QAbstractItemModel& entries, QItemSelectionModel& selection,
                   QWidget* parent = nullptr);

    // The playlist's entries, and the list view that shows them: title and length columns.
    PlaylistListView* l() const { return l_; }
    ctlScroller* Scroller() const { return Scroller_; }
    PictureArea* picExp() const { return picExp_; }
    PictureArea* picCl() const { return picCl_; }
    PictureArea* picFile() const { return picFile_; }
    PictureArea* picRem() const { return picRem_; }
    PictureArea* picTrack() const { return picTrack_; }
    PictureArea* picOpt() const { return picOpt_; }
    PictureArea* picList() const { return picList_; }
    PictureArea* Cn() const { return Cn_; }
    // Transparent hot spots over the bottom-right piece of the frame.
    QWidget* imgPr() const { return imgPr_; }
    QWidget* imgPl() const { return imgPl_; }
    QWidget* imgPa() const { return imgPa_; }
    QWidget* imgSt() const { return imgSt_; }
    QWidget* imgNe() const { return imgNe_; }
    QWidget* imgOp() const { return imgOp_; }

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
    PlaylistListView* l_;
    ctlScroller* Scroller_;
    PictureArea* picExp_;
    PictureArea* picCl_;
    PictureArea* picFile_;
    PictureArea* picRem_;
    PictureArea* picTrack_;
    PictureArea* picOpt_;
    PictureArea* picList_;
    PictureArea* Cn_;
    QWidget* imgPr_;
    QWidget* imgPl_;
    QWidget* imgPa_;
    QWidget* imgSt_;
    QWidget* imgNe_;
    QWidget* imgOp_;
};
