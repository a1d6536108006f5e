// Olvex_v1.clsMP3info: the MPEG header facts of one file as texts, and play lengths.
#pragma once

#include "MpegAudioInfo.h"

#include "companion/Companion.h"

#include <optional>

class Mp3Info : public clsMP3info {
public:
    void setFileName(const QString& path) override;
    void GetHeader() override;
    bool ValidHeader() const override;
    QString Bitrate() const override;
    QString Frequency() const override;
    QString mode() const override;
    QString id() const override;
    QString filesize() const override;
    QString length() const override;
    QString frames() const override;
    QString Padded() const override;
    QString PrivateBit() const override;
    QString Copyrighted() const override;
    QString Original() const override;
    QString Emphasis() const override;
    QString ProtectionChecksum() const override;
    QString ModeExt() const override;
    QString gettime(QString& path, bool flag) override;

private:
    // A fact of the header read last, or the empty text when there is none.
    template <typename Describe> QString fact(Describe describe) const {
        return info_ ? describe(*info_) : QString();
    }

    QString fileName_;
    std::optional<MpegAudioInfo> info_;
};

// The playing time of any playable file in seconds: MPEG files from their frames, MIDI files
// from their tempo map, others from their container. Nothing when the file cannot be read.
std::optional<double> playingSeconds(const QString& path);
