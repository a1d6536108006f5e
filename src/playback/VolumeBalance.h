// The volume and balance thumbs: their places turned into the transport's volume and
// balance, the volume thumb as a view of the transport's volume, and the value texts shown
// while they are dragged.
#pragma once

#include <QString>

struct PlaybackContext;

// Drags the volume thumb by the pointer at `x` twips inside it and sets the volume.
void VolumeDrag(PlaybackContext& pb, float x);
// Drags the balance thumb and sends the balance.
void BalanceDrag(PlaybackContext& pb, float x);
// Sends the balance of the balance thumb's place and shows its text.
void ApplyBalance(PlaybackContext& pb);
// Shows the volume, or "Mute is on".
void ShowVolume(PlaybackContext& pb);
// Sets the transport's volume from the volume thumb's place: 0 at the left end, 100 at the
// right.
void ApplyVolume(PlaybackContext& pb);
// Keeps the volume thumb on the transport's volume: a volume set from elsewhere moves it; a
// thumb whose place already reads the volume (as after a drag) stays where it is.
void ConnectVolumeThumb(PlaybackContext& pb);
// Keeps the balance thumb on the transport's balance in the same way.
void ConnectBalanceThumb(PlaybackContext& pb);
// The volume a thumb place (fraction 0 to 1) reads.
int volumeAt(double fraction);
// Turns muting on or off everywhere it is kept.
void SetMute(PlaybackContext& pb, bool mute);

// The balance a thumb place (fraction 0 to 1) sends, and its text.
struct BalanceValue {
    long balance;
    QString text;
};
BalanceValue balanceFor(float fraction);
