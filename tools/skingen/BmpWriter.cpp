/*
 * Turns a QImage into the bytes of a BMP file, and prepares images for the palettized forms. For
 * an indexed format a caller first runs toIndexed(), whose result has the colour table encodeBmp()
 * insists on; 24-bit output takes any image and converts it. encodeBmp() encodes the pixels first,
 * because the headers need their size, then writes headers, palette and pixels in file order.
 * pixelData() picks a row encoder for the format and handles the row order and the RLE8 end marks.
 */
#include "BmpWriter.h"

#include <QHash>
#include <QtEndian>

#include <limits>
#include <stdexcept>

namespace skingen {
namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr quint32 compressionNone = 0;
constexpr quint32 compressionRle8 = 1;
constexpr quint32 pixelsPerMetre = 2835; // 72 dots per inch

// BMP fields are little-endian; the conversion gives the same bytes on any host.
void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// BMP rows take a multiple of four bytes: three 24-bit pixels are 9 bytes and become 12. The
// buffer must hold just the one row, since its whole size is what gets rounded up.
void padToFour(QByteArray& row) {
    while (row.size() % 4 != 0)
        row.append('\0');
}

// Packs palette indices with the leftmost pixel in the highest bits. At 4 bits, indices 1, 2, 3
// become 0x12 0x30, then two bytes of padding. An index that needs more than `bits` bits would
// spill into its left neighbour.
QByteArray packRow(const uchar* indices, int width, int bits) {
    QByteArray row;
    const int perByte = 8 / bits;
    for (int x = 0; x < width; x += perByte) {
        uchar byte = 0;
        for (int k = 0; k < perByte; ++k) {
            // Pixels past the right edge count as index 0, so the last byte is filled up without
            // reading beyond the row.
            const uchar value = x + k < width ? indices[x + k] : 0;
            byte |= uchar(value << (8 - bits * (k + 1)));
        }
        row.append(char(byte));
    }
    padToFour(row);
    return row;
}

// Reads the row as QRgb, so the image must have 32 bits a pixel; encodeBmp() converts it
// beforehand. BMP stores blue first.
QByteArray rgbRow(const QImage& image, int y) {
    QByteArray row;
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
        row.append(char(qBlue(line[x])));
        row.append(char(qGreen(line[x])));
        row.append(char(qRed(line[x])));
    }
    padToFour(row);
    return row;
}

// One row in RLE8: runs of a repeated index as (count, index); stretches of differing indices
// of three or more as absolute runs (0, count, indices..., padded to an even length).
QByteArray rle8Row(const uchar* indices, int width) {
    // Indices 7 7 7 1 2 3 5 5 give (3, 7), then (0, 3, 1, 2, 3, 0) with its padding byte, then (2,
    // 5): 10 bytes.
    QByteArray out;
    int x = 0;
    const auto runLength = [&](int from) {
        int n = 1;
        // The count has to fit one byte, so a run of 300 equal pixels is split into 255 and 45.
        while (from + n < width && n < 255 && indices[from + n] == indices[from])
            ++n;
        return n;
    };
    while (x < width) {
        const int run = runLength(x);
        if (run >= 2) {
            out.append(char(run));
            out.append(char(indices[x]));
            x += run;
            continue;
        }
        // Collect differing pixels up to the next run of two or more.
        int end = x;
        // The pixel at x starts no run, so this takes at least one pixel and the outer loop moves
        // on.
        while (end < width && end - x < 255 && runLength(end) < 2)
            ++end;
        const int count = end - x;
        // After a zero byte, the values 0, 1 and 2 mean end of line, end of bitmap and a jump, so
        // one or two pixels cannot be an absolute run. They become runs of length one.
        if (count < 3) {
            for (int i = 0; i < count; ++i) {
                out.append(char(1));
                out.append(char(indices[x + i]));
            }
        } else {
            out.append('\0');
            out.append(char(count));
            out.append(reinterpret_cast<const char*>(indices + x), count);
            if (count % 2 != 0)
                out.append('\0');
        }
        x = end;
    }
    return out;
}

QByteArray pixelData(const QImage& image, BmpFormat format) {
    QByteArray data;
    // The last image row goes first, to match the positive height in the header.
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* line = image.constScanLine(y);
        switch (format) {
        case BmpFormat::Rgb24:
            data.append(rgbRow(image, y));
            break;
        case BmpFormat::Indexed8:
            data.append(packRow(line, image.width(), 8));
            break;
        case BmpFormat::Indexed4:
            data.append(packRow(line, image.width(), 4));
            break;
        case BmpFormat::Mono1:
            data.append(packRow(line, image.width(), 1));
            break;
        case BmpFormat::Rle8:
            data.append(rle8Row(line, image.width()));
            // The explicit length is needed, as a C string would end at the first zero. RLE8 rows
            // are not padded to four bytes; this mark ends them instead.
            data.append(QByteArray("\0\0", 2)); // end of line
            break;
        }
    }
    if (format == BmpFormat::Rle8)
        data.append(QByteArray("\0\1", 2)); // end of bitmap
    return data;
}

// The squared distance orders colours just as the true one does and needs no root. Its maximum, 3
// * 255 * 255 = 195075, fits an int; alpha is ignored.
int colourDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// On a tie the earlier palette entry wins. An empty palette gives 0, so a caller that uses the
// result as an index needs at least one colour.
int nearest(QRgb pixel, const QList<QColor>& palette) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int d = colourDistance(pixel, palette[i].rgb());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

int bitsPerPixel(BmpFormat format) {
    switch (format) {
    case BmpFormat::Rgb24:
        return 24;
    case BmpFormat::Indexed8:
    // RLE8 is still 8 bits deep; only the compression field tells it from the plain form.
    case BmpFormat::Rle8:
        return 8;
    case BmpFormat::Indexed4:
        return 4;
    case BmpFormat::Mono1:
        return 1;
    }
    return 24;
}

QByteArray encodeBmp(const QImage& source, BmpFormat format) {
    const bool indexed = format != BmpFormat::Rgb24;
    const QImage image = indexed ? source : source.convertToFormat(QImage::Format_RGB32);
    const int bits = bitsPerPixel(format);
    // Checked before encoding: with more colours than 1 << bits, indices could be too wide for
    // packRow().
    if (indexed && (image.format() != QImage::Format_Indexed8 || image.colorCount() > (1 << bits)))
        throw std::invalid_argument("the image's colour table does not fit the BMP depth");

    const QList<QRgb> table = indexed ? image.colorTable() : QList<QRgb>();
    const int paletteSize = int(table.size()) * 4;
    const QByteArray pixels = pixelData(image, format);
    // Where the pixels begin: 54 for 24-bit, and 54 + 2 * 4 = 62 with a two-colour palette.
    const quint32 offset = fileHeaderSize + infoHeaderSize + paletteSize;

    QByteArray out;
    out.append("BM");
    put32(out, offset + quint32(pixels.size()));
    put32(out, 0);
    put32(out, offset);
    put32(out, infoHeaderSize);
    put32(out, quint32(image.width()));
    put32(out, quint32(image.height())); // positive: rows from the bottom up
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, format == BmpFormat::Rle8 ? compressionRle8 : compressionNone);
    put32(out, quint32(pixels.size()));
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    // The real number of palette entries, which may be below the depth's maximum. Readers need it,
    // because 0 stands for a full table in the indexed formats.
    put32(out, quint32(table.size()));
    put32(out, 0);
    for (const QRgb colour : table) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    out.append(pixels);
    return out;
}

// Leaves a 32-bit image whose pixels all come from `palette`, which must not be empty. With few
// enough colours there, toIndexed() can then keep them exactly.
QImage reduceToPalette(const QImage& source, const QList<QColor>& palette) {
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = palette[nearest(line[x], palette)].rgb();
    }
    return image;
}

QImage toIndexed(const QImage& source, int maxColours, const QList<QColor>& fallback) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    QList<QColor> palette;
    QHash<QRgb, int> indexOf;
    // Colours get their index in order of first appearance. The scan stops after the row that
    // exceeds the limit, so a picture with too many colours is not read to its end.
    for (int y = 0; y < rgb.height() && palette.size() <= maxColours; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Forces the top byte to opaque, so that it cannot make two entries of one colour; the
            // lookup further down must do the same to find its key.
            const QRgb colour = line[x] | 0xff000000u;
            if (!indexOf.contains(colour)) {
                indexOf.insert(colour, int(palette.size()));
                palette.append(QColor::fromRgb(colour));
            }
        }
    }
    const bool exact = palette.size() <= maxColours;
    if (!exact) {
        // Without a usable fallback the picture is refused rather than silently losing colours.
        if (fallback.isEmpty() || fallback.size() > maxColours)
            throw std::invalid_argument("the picture has more colours than the BMP depth holds");
        palette = fallback;
    }

    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const QColor& colour : palette)
        table.append(colour.rgb());
    indexed.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = in[x] | 0xff000000u;
            // indexOf is complete only in the exact case; otherwise the indices refer to the
            // fallback. Both fit a byte as long as `maxColours` is at most 256.
            out[x] = uchar(exact ? indexOf.value(colour) : nearest(colour, palette));
        }
    }
    return indexed;
}

} // namespace skingen
