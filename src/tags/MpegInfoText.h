// The MPEG information box's two texts, laid out from the header the companion has read.
#pragma once

#include <QString>

class clsMP3info;

struct MpegInfoText {
    QString left;  // version and layer, frequency, bit rate, channel mode, size, length, frames
    QString right; // the header's flags, one per line
};

// Reads the header of `path` and lays out its facts; the "No valid header" text when it has
// none.
MpegInfoText ReadMpegInfo(clsMP3info& header, const QString& path);
