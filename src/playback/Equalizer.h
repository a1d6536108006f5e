// The equalizer's settings: whether it processes, whether AUTO loads a preset for each file
// that starts, the preamp and the ten band gains, each in decibels within ±12. This object is
// their one owner: the equalizer window shows and changes them, the settings load and save
// them, and the sound follows them.
#pragma once

#include <QObject>

#include <array>

class Equalizer : public QObject {
    Q_OBJECT
public:
    static constexpr int BandCount = 10;
    static constexpr double MaxGain = 12.0;
    // The bands' centres in hertz, 60 Hz first.
    static constexpr std::array<double, BandCount> Frequencies{60,   170,  310,   600,   1000,
                                                               3000, 6000, 12000, 14000, 16000};
    using Gains = std::array<double, BandCount>;

    explicit Equalizer(QObject* parent = nullptr) : QObject(parent) {}

    bool on() const { return on_; }
    void setOn(bool on);
    bool autoLoad() const { return autoLoad_; }
    void setAutoLoad(bool autoLoad);
    double preamp() const { return preamp_; }
    // Gains outside ±12 dB are held at the nearer end; a value that is no number is 0 dB.
    void setPreamp(double decibels);
    double band(int index) const { return bands_.at(index); }
    void setBand(int index, double decibels);
    const Gains& bands() const { return bands_; }
    void setBands(const Gains& decibels);

    // A gain as the settings can hold it: within ±12 dB, 0 for a value that is no number.
    static double clamped(double decibels);

signals:
    // What is heard changed: on or off, the preamp or a band. Sent only on a real change.
    void soundChanged();
    void autoLoadChanged(bool autoLoad);

private:
    bool on_ = false;
    bool autoLoad_ = false;
    double preamp_ = 0.0;
    Gains bands_{};
};
