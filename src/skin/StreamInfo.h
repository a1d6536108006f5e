// What the player window shows of the loaded file: its bit rate and sampling frequency in
// the skin's font, and which channel lamp is lit.
#pragma once

#include <QString>

class clsMP3info;
struct StreamFacts;

struct StreamInfo {
    enum class Channels { Unknown, Mono, Stereo };
    QString bitrate;   // fits the three characters of its field; empty when not known
    QString frequency; // the first two digits of the rate in hertz; empty when not known
    Channels channels = Channels::Unknown;
};

// From the file's MPEG header when it has one, else from what the engine's decoder reports
// of the file it has loaded.
StreamInfo readStreamInfo(clsMP3info& header, const StreamFacts& decoded, const QString& path);

// A bit rate in kbit/s as three characters: "128", "1k4" for 1411, "12k"; empty when it is
// not known or too large to show truthfully.
QString bitrateText(long kilobits);
// The first two digits of a sampling rate: "44" for 44100 Hz, "80" for 8000 Hz.
QString frequencyText(long hertz);
