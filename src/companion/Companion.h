// The companion component's interface, shared by the program and the Olvex_v1 plugin.
//
// The program links none of the plugin's code: it creates each object by class name
// ("Olvex_v1.clsMCI", ...) through the class registry and reaches it only through these
// abstract classes. A property is a getter and a setter (FileName(), setFileName()).
// A failing member throws CompanionError.
#pragma once

#include <QIcon>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

// Thrown by any companion member that fails. Defined inline so that the program and the
// plugin agree on it without sharing a library.
class CompanionError : public std::runtime_error {
public:
    explicit CompanionError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Every companion object: created by class name, destroyed through this base.
class CompanionObject {
public:
    virtual ~CompanionObject() = default;
    CompanionObject() = default;
    CompanionObject(const CompanionObject&) = delete;
    CompanionObject& operator=(const CompanionObject&) = delete;
};

// The playlist's list view as the list objects see it. Positions are 1-based, as everywhere
// in the playlist; 0 means "none".
class PlaylistView {
public:
    virtual ~PlaylistView() = default;
    virtual int count() const = 0;
    virtual QString title(int position) const = 0;      // the entry's text
    virtual QString lengthText(int position) const = 0; // its first sub-item
    virtual QString path(int position) const = 0;       // its tag: the full path
    virtual void clear() = 0;
    virtual void append(const QString& title, const QString& lengthText, const QString& path) = 0;
    // Rearranges the entries: the entry at new position i is the one that was at order[i - 1].
    virtual void reorder(const std::vector<int>& order) = 0;
    virtual int selected() const = 0;
    virtual void select(int position) = 0;
};

// Playback of one file at a time, going on without a gap into the next one named.
class clsMCI : public CompanionObject {
public:
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void StopT() = 0;
    virtual int Playstate() const = 0; // 1 playing, 2 paused
    virtual long duration() const = 0; // whole seconds; 0 when no file is open
    virtual long CurrentPosition() const = 0;
    virtual void setCurrentPosition(long seconds) = 0;
    virtual bool EndOfStream() const = 0;
    virtual int16_t Volume() const = 0; // 0 silent to 100 full
    virtual void setVolume(int16_t volume) = 0;
    virtual void setBalance(long balance) = 0; // -100 left, 0 centre, +100 right
    virtual void setMute(bool mute) = 0;
    // The loaded file's stream as its decoder reports it; 0 when nothing is loaded or the
    // decoder cannot say.
    virtual long StreamBitrate() const = 0;   // kbit/s
    virtual long StreamFrequency() const = 0; // Hz
    virtual int StreamChannels() const = 0;
    // The file to go on with, with no gap, when the playing one ends; empty for none. The engine
    // opens and primes it ahead on its decoding thread. Setting it again replaces a next file
    // whose sound has not begun to be written; once the current file's last sample is written
    // and the next file's first is in the ring, that file is committed and a later call names the
    // one after it. Play (a new start), StopT and a seek drop it: name it after them.
    virtual void setNextFileName(const QString& path) = 0;
    // How many joins have been heard since the last Play: counted when the next file's first
    // sample is played by the device (not when it is decoded). From a heard join on, the file's
    // name, length, position (from 0 at the join), stream facts and EndOfStream speak of the new
    // file.
    virtual long JoinsHeard() const = 0;
    // The next file named last could not be opened (missing, undecodable); cleared by
    // setNextFileName.
    virtual bool NextFailed() const = 0;
    // The equalizer on everything played: on or off, the preamp and the ten bands (60 Hz
    // first) in dB, each held within ±12. Changes are heard within milliseconds, without a
    // click; off leaves every sample as it was. Kept across Play, StopT and joins.
    virtual void setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb) = 0;
    // For a visualizer: copies the newest stereo.size() / 2 frames the device was given (after
    // volume, balance and the equalizer), both channels interleaved, oldest first, at most 8192;
    // what came before the first sound is silence. Never waits on the sound. Returns the
    // device's rate in hertz, or 0 (and copies nothing) before anything has played.
    virtual int HeardSamples(std::span<float> stereo) const = 0;
};

// MPEG audio header facts of one file.
class clsMP3info : public CompanionObject {
public:
    virtual void setFileName(const QString& path) = 0;
    virtual void GetHeader() = 0;
    virtual bool ValidHeader() const = 0;
    virtual QString Bitrate() const = 0;
    virtual QString Frequency() const = 0;
    virtual QString mode() const = 0; // "Stereo", "Joint Stereo", "Dual Channel" or "Mono"
    virtual QString id() const = 0;
    virtual QString filesize() const = 0;
    virtual QString length() const = 0;
    virtual QString frames() const = 0;
    virtual QString Padded() const = 0;
    virtual QString PrivateBit() const = 0;
    virtual QString Copyrighted() const = 0;
    virtual QString Original() const = 0;
    virtual QString Emphasis() const = 0;
    virtual QString ProtectionChecksum() const = 0;
    virtual QString ModeExt() const = 0;
    // The playing time of any playable file as the playlist's time column shows it.
    virtual QString gettime(QString& path, bool flag) = 0;
};

// ID3 version 1 tag of one file.
class clsID3 : public CompanionObject {
public:
    virtual void ClearData() = 0;
    virtual QString ReadTag(QString& path) = 0; // returns a status text
    virtual QString FileName() const = 0;
    virtual QString Title() const = 0;
    virtual void setTitle(const QString& text) = 0;
    virtual QString Artist() const = 0;
    virtual void setArtist(const QString& text) = 0;
    virtual QString Album() const = 0;
    virtual void setAlbum(const QString& text) = 0;
    virtual QString Year() const = 0;
    virtual void setYear(const QString& text) = 0;
    virtual QString Comments() const = 0;
    virtual void setComments(const QString& text) = 0;
    virtual long Genre() const = 0;
    virtual void setGenre(long genre) = 0;
    virtual QString writetag(const QString& path) = 0; // returns a status text
    virtual QString RemoveTag(const QString& path) = 0;
    virtual void SplitGenres(QComboBox* combo) = 0;
    virtual void ClearName() = 0;
};

// Playlist operations on the list view.
class clsList : public CompanionObject {
public:
    // The program asks through ListAdapter.
    virtual QString getext(QString& path) = 0;
    // Each writes every entry it can and returns how many it left out: a path with a line
    // break fits on no playlist line.
    virtual long saveM3U(const QString& path, const PlaylistView& list) = 0;
    // filterIndex 1 writes M3U, 2 writes PLS.
    virtual long saveList(const QString& path, long filterIndex, const PlaylistView& list) = 0;
    virtual void randomizelist(PlaylistView& list) = 0;
    virtual long random(long low, long high, long& current) = 0;
    virtual void findString(const QString& text, PlaylistView& list) = 0;
};

// Created at start; the program uses none of its members.
class clsVol : public CompanionObject {};

// The settings file and path conversions.
class clsIni : public CompanionObject {
public:
    // "Error" if missing; SettingsReader is the one reader that sees it.
    virtual QString LoadIni(const QString& section, const QString& key) = 0;
    virtual void saveini(const QString& section, const QString& key, const QVariant& value) = 0;
    // Writes every value put since the last flush to the settings file at once, atomically.
    virtual void flush() = 0;
    // The program converts paths through PathAdapter.
    virtual QString GetLongPath(QString& path) = 0;
    virtual QString GetShortPath(QString& path) = 0;
    virtual QString loadcolor(const QString& section, const QString& key,
                              const QString& skinFolder) = 0;
};

// The notification-area icon.
class clsTray : public CompanionObject {
public:
    // Mouse messages on the icon reach `window` as mouse-move events for TrayEvent to decode.
    virtual void AddTrayIcon(const QIcon& icon, QWidget* window, const QString& tip) = 0;
    virtual void RemoveTrayIcon() = 0;
    virtual void ToolTip(const QString& text) = 0;
    virtual void changetrayicon(const QIcon& icon) = 0;
    // The mouse message carried by a mouse move at that x (twips): 514 left button up,
    // 517 right button up; an ordinary move yields neither.
    virtual long TrayEvent(float& x) = 0;
};

// Shell services.
class clsFiles : public CompanionObject {
public:
    virtual QString version() const = 0;
    virtual void AboutPlugin(bool& topMost) = 0;
    virtual QString SpecialFolder(int16_t folder, QWidget* owner) = 0; // ends in a separator
    virtual void CreateShortcut(const QString& appFolder, const QString& exeName,
                                QWidget* owner) = 0;
    virtual void CheckCut(QWidget* owner) = 0;
    virtual QString BrowseDir(QWidget* owner, const QString& title, bool& topMost) = 0;
    virtual QString gettime(const QString& seconds) = 0;
    virtual long ConvertMinSec(const QString& text) = 0;
    virtual QString MakeShort(const QString& path) = 0;
};

// The open and save dialogs.
class clsCDex : public CompanionObject {
public:
    virtual void setCancelError(bool cancelError) = 0;
    virtual void sethOwner(QWidget* owner) = 0;
    virtual void setDialogTitle(const QString& title) = 0;
    virtual void setFilter(const QString& filter) = 0; // "description|pattern|..."
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString& name) = 0;
    virtual QString FileTitle() const = 0;
    virtual void setFileTitle(const QString& title) = 0;
    virtual long FilterIndex() const = 0; // 1-based: the filter shown first, then the one chosen
    virtual void setFilterIndex(long index) = 0;
    virtual void ShowOpen(bool& topMost) = 0;
    virtual void ShowSave(bool& topMost) = 0;
    // With MultiSelect on, ShowOpen takes several existing files; FileNames then holds them
    // in the order chosen, and FileName the first.
    virtual void setMultiSelect(bool multiSelect) = 0;
    virtual QStringList FileNames() const = 0;
};

// Window effects and colours.
class clsGraph : public CompanionObject {
public:
    virtual void Ontop(QWidget* window, bool onTop) = 0;
    virtual void LoadElliptic(QWidget* window) = 0;
    virtual void SetLayered(QWidget* window, uint8_t opacity) = 0;
    virtual void GraphExit(bool& effect, uint8_t& opacity, QWidget* player, QWidget* playlist) = 0;
    virtual QRgb GetRGB(const QString& colour) = 0; // "#RRGGBB"
};

// File-type association.
class clsReg : public CompanionObject {
public:
    // 1 to 7: "mp3", "wav", "wma", "mid", "midi", "m3u", "pls"; 8: all of them; from 9 on the
    // types added later (the numbers of companion/FileTypes.h). The program registers through
    // AssociationAdapter.
    virtual void PublicReg(int16_t type, const QString& appFolder, const QString& exeName) = 0;
};

// The plugin's exported entry points.
extern "C" {
using OlvexCreateObjectFn = CompanionObject* (*)(const char* className);
using OlvexRegServerFn = long (*)();
}
inline constexpr const char* OlvexCreateObjectSymbol = "OlvexCreateObject";
inline constexpr const char* OlvexPrefix = "Olvex_v1.";
