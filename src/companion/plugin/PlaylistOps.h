// Olvex_v1.clsList: playlist operations on the playlist's list view.
#pragma once

#include "companion/Companion.h"

#include <random>

// Keeps no playlist of its own: only the generator's state carries over from one call to the next.
class PlaylistOps : public clsList {
public:
    QString getext(QString& path) override;
    long saveM3U(const QString& path, const PlaylistView& list) override;
    long saveList(const QString& path, long filterIndex, const PlaylistView& list) override;
    void randomizelist(PlaylistView& list) override;
    long random(long low, long high, long& current) override;
    void findString(const QString& text, PlaylistView& list) override;

private:
    // Seeded once per object; shuffles and draws then continue the same sequence.
    std::mt19937 generator_{std::random_device{}()};
};
