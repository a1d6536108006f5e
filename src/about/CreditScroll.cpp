/*
 * Steps the credit panel's top upwards, wrapping once it has left.
 */
#include "about/CreditScroll.h"

void CreditScroll::tick() {
    if (top_ < -panelHeight_)
        top_ = displayHeight_ - Step;
    else
        top_ -= Step;
}
