// The folder the corpus is written into, and its manifest: one line a file, its name, its
// kind and what it is, separated by tabs.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <vector>

namespace brokenmedia {

// What a file of the corpus is, as a reader of it should take it.
enum class Kind {
    Intact,    // a valid base file as it was generated
    Misnamed,  // valid audio under another format's extension
    Damaged,   // cut, scrambled or with a header that lies
    Oversized, // larger than any file of its format
    NotAudio,  // no audio of any format
    Empty,     // zero bytes
    NotAFile,  // a folder or a named pipe under a song's name
    Unreadable // no read permission
};

struct Entry {
    QString name;
    Kind kind;
    QString what;
};

QString kindName(Kind kind);

class CorpusFolder {
public:
    // Creates the folder when it does not exist.
    explicit CorpusFolder(const QString& path);

    // Each of these throws std::runtime_error when the file cannot be made.
    void addFile(const QString& name, Kind kind, const QByteArray& bytes, const QString& what);
    // `head`, then zero bytes up to `size` without writing them (a sparse file).
    void addGrownFile(const QString& name, Kind kind, const QByteArray& head, qint64 size,
                      const QString& what);
    void addPipe(const QString& name, const QString& what);
    void addFolder(const QString& name, const QString& what);
    void addUnreadableFile(const QString& name, const QByteArray& bytes, const QString& what);

    const std::vector<Entry>& entries() const { return entries_; }
    // The manifest's lines, as written to manifest.tsv.
    QByteArray manifest() const;
    void writeManifest() const;

private:
    QString pathOf(const QString& name) const;
    void record(const QString& name, Kind kind, const QString& what);

    QDir folder_;
    std::vector<Entry> entries_;
};

} // namespace brokenmedia
