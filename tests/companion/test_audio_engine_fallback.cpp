// With no usable audio device the engine falls back to SDL's "dummy" driver: one warning,
// and time still runs.
#include "AudioTestMedia.h"
#include "EngineTsanSuppressions.h"
#include "PluginObjects.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cstdio>

using namespace audiotest;

namespace {

// Sends standard error to a file for as long as it lives.
class CapturedStderr {
public:
    // Flushing first sends text already buffered to the old target, not the file. If the file
    // cannot be opened, standard error stays where it was.
    explicit CapturedStderr(const QString& path) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        if (file != nullptr) {
            // Descriptor 2 now refers to the open file by itself, so closing the stream below does
            // not end the capture.
            dup2(fileno(file), STDERR_FILENO);
            std::fclose(file);
        }
    }
    // Flushes while descriptor 2 still leads to the file, then points it back; the other order
    // would lose buffered text from the capture.
    ~CapturedStderr() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace

class AudioEngineFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void fallsBackToTheDummyDriver();
};

void AudioEngineFallbackTest::fallsBackToTheDummyDriver() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tone = generate(dir.path(), "tone.wav", toneSource(2), {});
    QVERIFY(!tone.isEmpty());
    // Set before the first player exists, since SDL reads it when its audio starts.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");

    const QString log = dir.filePath("stderr.txt");
    {
        const CapturedStderr captured(log);
        // Two players in turn: a warning given per player would make the count below 2 instead of
        // 1.
        for (int player = 0; player < 2; ++player) {
            const std::unique_ptr<clsMCI> mci = makeMCI();
            mci->setFileName(tone);
            mci->Play();
            QCOMPARE(mci->Playstate(), 1);
            mci->setCurrentPosition(1);
            QTRY_VERIFY_WITH_TIMEOUT(mci->EndOfStream(), 4000); // time runs
            QCOMPARE(mci->CurrentPosition(), 2L);
        }
    }
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count("dummy"), 1);
    QVERIFY2(text.contains("no usable audio device"), qPrintable(text));
}

QTEST_GUILESS_MAIN(AudioEngineFallbackTest)
#include "test_audio_engine_fallback.moc"
