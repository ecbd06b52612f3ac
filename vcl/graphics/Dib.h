#pragma once

#include "vcl/Exceptions.h"
#include "vcl/graphics/ByteReader.h"

#include <QImage>
#include <QList>

#include <cstdint>

namespace vcl {

// The device-independent bitmap shared by BMP files and icon images: an information header,
// a colour table and rows of pixels stored bottom row first, each padded to 4 bytes.
using DibReader = ByteReader<EInvalidGraphic>;

struct DibHeader {
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bitCount;
    std::uint32_t coloursUsed;
};

// Reads the information header at the reader's position and leaves the reader after it,
// longer header versions included. Only one plane and uncompressed pixels are accepted.
DibHeader ReadDibHeader(DibReader& reader);

// Reads the colour table that follows the header. The table of a 1-, 4- or 8-bit image comes
// back with 2, 16 or 256 entries, the ones the file leaves out black, so every pixel index
// names a colour; a 24- or 32-bit image has no table (an optional one is skipped).
QList<QRgb> ReadDibColourTable(DibReader& reader, const DibHeader& header);

// Reads height rows of width pixels at 1, 4 or 8 bits (an Indexed8 image with colourTable,
// a byte a pixel), 24 bits (a BGR888 image, the stored byte order) or 32 bits (an ARGB32
// image, its fourth byte as stored). Other depths, sizes that are not positive and rows that
// run past the data are refused before anything is allocated.
QImage ReadDibRows(DibReader& reader, std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                   const QList<QRgb>& colourTable);

// The rows at the reader's position, as ReadDibRows reads them but left as they are stored:
// the picture upside down, bottom row first. Rows that lie on 4-byte boundaries, as a
// QImage's must, are wrapped where they lie, and the reader's bytes must then outlive the
// image; others are copied once, in the same order. Refuses what ReadDibRows refuses.
QImage StoredDibRows(DibReader& reader, std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                     const QList<QRgb>& colourTable);

} // namespace vcl
