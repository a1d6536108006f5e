// Where the About dialog's credit panel stands in its black display area, in twips (the unit
// its steps are counted in): it climbs 5 twips a tick and, once wholly out at the top, comes
// back 5 twips above the bottom edge.
#pragma once

class CreditScroll {
public:
    // The panel's start, 192 pixels down the display area.
    static constexpr long StartTop = 2880;
    static constexpr long Step = 5;

    // Heights in twips: the panel's own and the display area's.
    CreditScroll(long panelHeight, long displayHeight)
        : panelHeight_(panelHeight), displayHeight_(displayHeight) {}

    long top() const { return top_; }
    // One tick of the scroll timer.
    void tick();
    void rewind() { top_ = StartTop; }

private:
    long panelHeight_;
    long displayHeight_;
    long top_ = StartTop;
};
