#include "companion/AssociationAdapter.h"

#include "companion/Companion.h"
#include "companion/FileTypes.h"

void AssociationAdapter::associate(const FileType& type) const {
    reg_.PublicReg(type.number, appFolder_, exeName_);
}

void AssociationAdapter::associateEveryType() const {
    // The companion numbers the first types 1 to 7 and all of them 8, and is asked in that
    // order.
    for (int16_t number = 1; number <= AllFileTypesNumber; ++number)
        reg_.PublicReg(number, appFolder_, exeName_);
}
