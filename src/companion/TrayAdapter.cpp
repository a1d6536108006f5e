#include "companion/TrayAdapter.h"

#include "companion/Companion.h"

namespace {
// The mouse messages the icon sends, as the window's x in twips carries them.
constexpr long LeftButtonUpMessage = 514;
constexpr long RightButtonUpMessage = 517;
constexpr float TwipsPerPixel = 15.0f;
} // namespace

TrayClick TrayAdapter::clickAt(int x) const {
    float twips = static_cast<float>(x) * TwipsPerPixel;
    switch (tray_.TrayEvent(twips)) {
    case LeftButtonUpMessage:
        return TrayClick::LeftButtonUp;
    case RightButtonUpMessage:
        return TrayClick::RightButtonUp;
    default:
        return TrayClick::None;
    }
}
