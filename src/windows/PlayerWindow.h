// The player window frmMn: 275 x 116, borderless, not in the taskbar. Its face is the skin's
// Main.bmp with the title bar and the position-bar groove painted onto it; every button, lamp,
// bar, digit and text is a picture area on top, named as the program names it.
#pragma once

#include "skin/PictureArea.h"
#include "skin/SkinWindow.h"

class PlayerWindow : public SkinWindow {
    Q_OBJECT
public:
    explicit PlayerWindow(QWidget* parent = nullptr);

    PictureArea* picOpt() const { return picOpt_; }
    PictureArea* picMin() const { return picMin_; }
    PictureArea* picCl() const { return picCl_; }
    PictureArea* picEx() const { return picEx_; }
    PictureArea* A() const { return A_; }
    PictureArea* B() const { return B_; }
    PictureArea* C() const { return C_; }
    PictureArea* D() const { return D_; }
    PictureArea* pSc() const { return pSc_; }
    PictureArea* Bit() const { return Bit_; }
    PictureArea* Hrz() const { return Hrz_; }
    PictureArea* picM() const { return picM_; }
    PictureArea* picS() const { return picS_; }
    PictureArea* picVol() const { return picVol_; }
    PictureArea* picMVol() const { return picMVol_; }
    PictureArea* picBal() const { return picBal_; }
    PictureArea* picMBal() const { return picMBal_; }
    PictureArea* imgEq() const { return imgEq_; }
    PictureArea* imgPlaylist() const { return imgPlaylist_; }
    PictureArea* picMSli() const { return picMSli_; }
    PictureArea* picRv() const { return picRv_; }
    PictureArea* picPl() const { return picPl_; }
    PictureArea* picPa() const { return picPa_; }
    PictureArea* picSt() const { return picSt_; }
    PictureArea* picNe() const { return picNe_; }
    PictureArea* picOp() const { return picOp_; }
    PictureArea* picSh() const { return picSh_; }
    PictureArea* picRe() const { return picRe_; }
    // The About hot spot: transparent, the background shows through.
    QWidget* imgCP() const { return imgCP_; }

signals:
    // Every mouse move, in window pixels; the tray's mouse messages arrive this way too.
    void mouseMoved(QPoint position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PictureArea* area(const char* name, int x, int y, int w, int h, const char* tip = nullptr);

    PictureArea* picOpt_;
    PictureArea* picMin_;
    PictureArea* picCl_;
    PictureArea* picEx_;
    PictureArea* A_;
    PictureArea* B_;
    PictureArea* C_;
    PictureArea* D_;
    PictureArea* pSc_;
    PictureArea* Bit_;
    PictureArea* Hrz_;
    PictureArea* picM_;
    PictureArea* picS_;
    PictureArea* picVol_;
    PictureArea* picMVol_;
    PictureArea* picBal_;
    PictureArea* picMBal_;
    PictureArea* imgEq_;
    PictureArea* imgPlaylist_;
    PictureArea* picMSli_;
    PictureArea* picRv_;
    PictureArea* picPl_;
    PictureArea* picPa_;
    PictureArea* picSt_;
    PictureArea* picNe_;
    PictureArea* picOp_;
    PictureArea* picSh_;
    PictureArea* picRe_;
    QWidget* imgCP_;
};
