// The broken-media corpus for tests: valid base files generated with ffmpeg, then the
// project's corpus tool (tools/brokenmedia) run on them, and its manifest read back.
#pragma once

#include "AudioTestMedia.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace brokenmedia {

struct CorpusFile {
    QString name;
    QString path;
    QString kind; // intact, misnamed, damaged, oversized, not-audio, empty, not-a-file, unreadable
    QString what;
};

inline QString toolPath() {
    return QDir(testsupport::buildDir()).filePath(QStringLiteral("tools/zunovo-brokenmedia"));
}

// Base files of half a second: short enough that a playable case of the corpus ends soon.
inline bool generateBases(const QString& folder) {
    const QString tone = audiotest::toneSource(0.5);
    const auto mp3 = [&](const char* name, const QStringList& options) {
        return !audiotest::generate(folder, QLatin1String(name), tone,
                                    QStringList{"-c:a", "libmp3lame"} + options)
                    .isEmpty();
    };
    return mp3("xing.mp3", {"-q:a", "4", "-id3v2_version", "0"}) &&
           mp3("cbr.mp3", {"-b:a", "128k", "-write_xing", "0", "-id3v2_version", "0"}) &&
           mp3("id3v2.mp3", {"-b:a", "128k", "-metadata", "title=A tagged tone"}) &&
           !audiotest::generate(folder, "tone.wav", tone, {"-c:a", "pcm_s16le"}).isEmpty() &&
           !audiotest::generate(folder, "tone.wma", tone, {"-c:a", "wmav2", "-b:a", "128k"})
                .isEmpty();
}

// Writes the corpus into `folder` (base files in its "bases" subfolder, which is not part of
// it); empty when something could not be made, with the reason in `error`.
inline std::vector<CorpusFile> makeCorpus(const QString& folder, QString& error) {
    const QString bases = QDir(folder).filePath(QStringLiteral("bases"));
    const QString corpus = QDir(folder).filePath(QStringLiteral("corpus"));
    if (!QDir().mkpath(bases) || !generateBases(bases)) {
        error = QStringLiteral("ffmpeg could not make the base files");
        return {};
    }
    const QDir base(bases);
    // The manifest it prints is the one it writes, read below.
    if (!audiotest::run({toolPath(), corpus, "--xing-mp3", base.filePath("xing.mp3"), "--cbr-mp3",
                         base.filePath("cbr.mp3"), "--id3v2-mp3", base.filePath("id3v2.mp3"),
                         "--wav", base.filePath("tone.wav"), "--wma", base.filePath("tone.wma")},
                        "/dev/null")) {
        error = toolPath() + QStringLiteral(" failed; its reason is in the output above");
        return {};
    }
    QFile manifest(QDir(corpus).filePath(QStringLiteral("manifest.tsv")));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("the corpus has no manifest");
        return {};
    }
    std::vector<CorpusFile> files;
    while (!manifest.atEnd()) {
        const QStringList fields = QString::fromUtf8(manifest.readLine()).chopped(1).split(u'\t');
        if (fields.size() != 3) {
            error = QStringLiteral("a manifest line is not name, kind, what");
            return {};
        }
        files.push_back({fields[0], QDir(corpus).filePath(fields[0]), fields[1], fields[2]});
    }
    return files;
}

// The entry of that name; an empty entry when there is none.
inline CorpusFile corpusFile(const std::vector<CorpusFile>& files, const QString& name) {
    for (const CorpusFile& file : files) {
        if (file.name == name)
            return file;
    }
    return {};
}

} // namespace brokenmedia
