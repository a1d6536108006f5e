// The visualizer's tap on what the device plays: the newest frames come out in order across
// the ring's wrap, frames from before the first sound read as silence, and a reader never gets
// frames torn between two moments while the output thread writes.
#include "EngineTsanSuppressions.h"
#include "SoundTap.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Writes `frames` stereo frames counting on from `next`: left n, right -n.
void writeCount(SoundTap& tap, float& next, std::size_t frames) {
    std::vector<float> block(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        block[2 * i] = next;
        block[2 * i + 1] = -next;
        next += 1.0F;
    }
    tap.write(block);
}

// The left channel of what `tap` holds now, `frames` of it.
std::vector<float> newestLeft(const SoundTap& tap, std::size_t frames) {
    std::vector<float> stereo(2 * frames, -1.0F);
    tap.read(stereo);
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i)
        left[i] = stereo[2 * i];
    return left;
}

} // namespace

class SoundTapTest : public QObject {
    Q_OBJECT
private slots:
    void newestFramesInOrder_data() {
        QTest::addColumn<int>("blockFrames");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("readFrames");
        QTest::newRow("less written than read") << 100 << 3 << 4096;
        QTest::newRow("exactly one read written") << 2048 << 2 << 4096;
        QTest::newRow("across the ring's wrap many times") << 4096 << 40 << 4096;
        QTest::newRow("odd blocks, the largest read") << 1001 << 97 << 8192;
    }
    void newestFramesInOrder() {
        QFETCH(int, blockFrames);
        QFETCH(int, blocks);
        QFETCH(int, readFrames);
        SoundTap tap;
        float next = 1.0F;
        for (int i = 0; i < blocks; ++i)
            writeCount(tap, next, static_cast<std::size_t>(blockFrames));
        const float last = next - 1.0F; // the newest frame written
        const std::vector<float> left = newestLeft(tap, static_cast<std::size_t>(readFrames));
        for (int i = 0; i < readFrames; ++i) {
            const float expected = std::max(0.0F, last - static_cast<float>(readFrames - 1 - i));
            QCOMPARE(left[static_cast<std::size_t>(i)], expected);
        }
        std::vector<float> frame(2);
        tap.read(frame);
        QCOMPARE(frame[1], -last); // both channels, as written
    }

    void nothingWrittenIsSilence() {
        const SoundTap tap;
        const std::vector<float> left = newestLeft(tap, 256);
        QVERIFY(std::all_of(left.begin(), left.end(), [](float v) { return v == 0.0F; }));
    }

    // The output thread writes far faster than a device takes sound while this thread reads:
    // every read that holds sound is one unbroken run of the count, and most reads do.
    void readsAreNeverTorn() {
        SoundTap tap;
        std::atomic<bool> stop{false};
        std::thread output([&] {
            float next = 1.0F;
            while (!stop.load() && next < 8'000'000.0F) {
                writeCount(tap, next, 512);
                std::this_thread::yield();
            }
        });
        int torn = 0;
        int whole = 0;
        constexpr int reads = 2000;
        for (int read = 0; read < reads; ++read) {
            const std::vector<float> left = newestLeft(tap, 4096);
            whole += left.back() != 0.0F ? 1 : 0;
            for (std::size_t i = 1; i < left.size(); ++i) {
                if (left[i - 1] != 0.0F && left[i] != left[i - 1] + 1.0F) {
                    ++torn;
                    break;
                }
            }
        }
        stop = true;
        output.join();
        QCOMPARE(torn, 0);
        QVERIFY2(whole > reads / 2, qPrintable(QString::number(whole)));
    }
};

QTEST_GUILESS_MAIN(SoundTapTest)
#include "test_sound_tap.moc"
