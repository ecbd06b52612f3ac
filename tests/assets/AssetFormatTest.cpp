// Checks the committed picture and icon files byte by byte: the decoders and
// the form rely on these exact layouts, and a rebuilt asset must keep them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The size shared by the BMP files and the JPEG frames; the loops over pixels and the offsets
// below are built on it.
constexpr int PictureWidth = 280;
constexpr int PictureHeight = 200;

// A file that cannot be opened gives an empty vector and no error, so callers check the size, or
// that it is not empty, before they index into it.
Bytes readAsset(const std::string& name)
{
    std::ifstream file(std::string(LUNAPA_ASSETS_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// No bounds check here or in the readers below: the caller must know that the bytes exist. The
// bytes 18 01 (hex) give 0x0118, which is 280.
std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
// For header fields that are signed, such as the BMP height, where a negative value would mean
// rows stored from the top.
std::int32_t le32s(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(le32(b, at)); }
// JPEG stores its lengths high byte first, the reverse of BMP and ICO: 00 10 (hex) is 16.
std::uint32_t be16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

// ------------------------------------------------------------------ BMP

struct BmpCase {
    const char* name;
    std::uint16_t bitsPerPixel;
    std::uint32_t fileSize;
    // 54 is the 14-byte file header plus the 40-byte info header. With a table of 256 four-byte
    // entries it becomes 54 + 1024 = 1078.
    std::uint32_t pixelOffset;
    std::uint32_t coloursUsed;
    std::uint32_t importantColours; // also the number of filled colour-table entries
};

void PrintTo(const BmpCase& c, std::ostream* out) { *out << c.name; }

// GoogleTest names may not hold a dot, so the extension is cut off: "title.bmp" becomes "title". A
// name without a dot would be kept whole.
std::string bmpCaseName(const testing::TestParamInfo<BmpCase>& info)
{
    std::string name = info.param.name;
    return name.substr(0, name.find('.'));
}

class BmpFormat : public testing::TestWithParam<BmpCase> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can index the
        // file up to its expected size.
        file = readAsset(GetParam().name);
        ASSERT_EQ(file.size(), GetParam().fileSize) << GetParam().name;
    }

    // Valid for the 8-bit pictures, where a pixel is one byte and a row is 280 bytes without
    // padding. Pixel x = 0 of the second row from the bottom is at 1078 + 280 = 1358.
    std::uint8_t pixelIndex(int x, int rowFromBottom) const
    {
        return file[GetParam().pixelOffset + rowFromBottom * PictureWidth + x];
    }

    Bytes file;
};

TEST_P(BmpFormat, HeadersDescribeA280By200BottomUpUncompressedPicture)
{
    const BmpCase& c = GetParam();
    // 280 * 24 / 8 = 840 bytes for true colour and 280 for the paletted pictures.
    const std::uint32_t rowBytes = PictureWidth * c.bitsPerPixel / 8;

    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(le32(file, 2), c.fileSize);
    EXPECT_EQ(le16(file, 6), 0u);
    EXPECT_EQ(le16(file, 8), 0u);
    EXPECT_EQ(le32(file, 10), c.pixelOffset);

    EXPECT_EQ(le32(file, 14), 40u);
    EXPECT_EQ(le32s(file, 18), PictureWidth);
    EXPECT_EQ(le32s(file, 22), PictureHeight); // positive: rows stored bottom row first
    EXPECT_EQ(le16(file, 26), 1u);
    EXPECT_EQ(le16(file, 28), c.bitsPerPixel);
    EXPECT_EQ(le32(file, 30), 0u); // BI_RGB
    EXPECT_EQ(le32(file, 34), rowBytes * PictureHeight);
    // Pixels per metre, close to 72 per inch.
    EXPECT_EQ(le32s(file, 38), 2834);
    EXPECT_EQ(le32s(file, 42), 2834);
    EXPECT_EQ(le32(file, 46), c.coloursUsed);
    EXPECT_EQ(le32(file, 50), c.importantColours);

    // BMP rows are padded to a multiple of 4 bytes. Both 840 and 280 already are one, so the plain
    // product gives the size of the pixel data, and pixelIndex needs no padding.
    EXPECT_EQ(rowBytes % 4, 0u);
    // Nothing follows the pixels: 54 + 168000 = 168054 and 1078 + 56000 = 57078.
    EXPECT_EQ(c.pixelOffset + rowBytes * PictureHeight, c.fileSize);
}

constexpr std::array trueColourPictures{
    BmpCase{"title.bmp", 24, 168054, 54, 0, 0},
    BmpCase{"image1.bmp", 24, 168054, 54, 0, 0},
    BmpCase{"image2.bmp", 24, 168054, 54, 0, 0},
};
constexpr std::array palettedPictures{
    BmpCase{"image6.bmp", 8, 57078, 1078, 256, 128},
    BmpCase{"image7.bmp", 8, 57078, 1078, 256, 128},
    BmpCase{"image8.bmp", 8, 57078, 1078, 256, 35},
};

// Both groups run the header test; the colour-table test below belongs to a suite of its own.
INSTANTIATE_TEST_SUITE_P(TrueColour, BmpFormat, testing::ValuesIn(trueColourPictures), bmpCaseName);
INSTANTIATE_TEST_SUITE_P(Paletted, BmpFormat, testing::ValuesIn(palettedPictures), bmpCaseName);

using PalettedBmp = BmpFormat;

// PalettedBmp is the same fixture under another name. GoogleTest registers suites by that name, so
// this test runs on the paletted pictures and not on the true-colour ones, which have no table.
TEST_P(PalettedBmp, OnlyTheImportantColoursAreFilledAndUsed)
{
    const BmpCase& c = GetParam();
    constexpr std::size_t tableStart = 54;
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const std::size_t at = tableStart + 4 * entry;
        EXPECT_EQ(file[at + 3], 0) << "reserved byte of entry " << entry;
        if (entry >= c.importantColours) {
            EXPECT_EQ(le32(file, at), 0u) << "entry " << entry << " lies above the filled ones";
        }
    }

    std::set<std::uint8_t> used;
    for (int row = 0; row < PictureHeight; ++row)
        for (int x = 0; x < PictureWidth; ++x)
            used.insert(pixelIndex(x, row));
    // Together the two checks leave no gaps: image8 uses 35 different indices, each below 35,
    // which must be exactly 0 to 34.
    EXPECT_LT(*used.rbegin(), c.importantColours) << "a pixel refers to an empty entry";
    EXPECT_EQ(used.size(), c.importantColours);
}

INSTANTIATE_TEST_SUITE_P(Paletted, PalettedBmp, testing::ValuesIn(palettedPictures), bmpCaseName);

struct Rgb {
    std::uint8_t red, green, blue;
    // Gives the ordering that std::map and std::set need for their keys, and the equality used
    // when colours are compared.
    auto operator<=>(const Rgb&) const = default;
};

TEST(Image8, IsFlatMagentaWithABlueCharacterOutlinedInLightBlue)
{
    const Bytes file = readAsset("image8.bmp");
    ASSERT_EQ(file.size(), 57078u);
    const auto colourAt = [&](int x, int rowFromBottom) {
        // Goes from pixel to palette index to table entry. An entry holds blue, green, red and a
        // reserved byte, hence the reversed order in the next line.
        const std::size_t entry = 54 + 4 * file[1078 + rowFromBottom * PictureWidth + x];
        return Rgb{file[entry + 2], file[entry + 1], file[entry]};
    };
    std::map<Rgb, int> counts;
    for (int row = 0; row < PictureHeight; ++row)
        for (int x = 0; x < PictureWidth; ++x)
            ++counts[colourAt(x, row)];

    const Rgb magenta{255, 51, 255}, blue{51, 0, 255}, lightBlue{51, 153, 255};
    // More than 28000 of the 56000 pixels, so magenta is the background and not just one of the
    // colours.
    EXPECT_GT(counts[magenta], PictureWidth * PictureHeight / 2);
    EXPECT_GT(counts[blue], 1000);
    EXPECT_GT(counts[lightBlue], 500);
    // Rows count from the bottom, so this is the bottom left corner and the next check is the top
    // right one.
    EXPECT_EQ(colourAt(0, 0), magenta);
    EXPECT_EQ(colourAt(PictureWidth - 1, PictureHeight - 1), magenta);

    // The character stands a little left of centre.
    long sumX = 0, inked = 0;
    for (int row = 0; row < PictureHeight; ++row)
        for (int x = 0; x < PictureWidth; ++x)
            if (colourAt(x, row) == blue) {
                sumX += x;
                ++inked;
            }
    ASSERT_GT(inked, 0);
    // The mean column of the blue pixels, in whole numbers, has to lie between 93 and 140, both
    // excluded.
    EXPECT_LT(sumX / inked, PictureWidth / 2);
    EXPECT_GT(sumX / inked, PictureWidth / 3);
}

// ------------------------------------------------------------------ JPEG

struct Segment {
    std::uint8_t marker;
    // A view into the caller's bytes, not a copy, so the data must outlive the segment and stay
    // unchanged.
    std::span<const std::uint8_t> body; // after the two length bytes; empty for SOI and EOI
};

// The segments of a baseline file, the scan's entropy-coded data stepped over.
// Returns nothing when a length runs past the data or bytes follow EOI.
std::optional<std::vector<Segment>> segmentsOf(std::span<const std::uint8_t> data)
{
    std::vector<Segment> segments;
    std::size_t at = 0;
    while (at + 2 <= data.size()) {
        if (data[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = data[at + 1];
        // The start and end markers carry no length field, so the position moves on by the two
        // marker bytes alone.
        if (marker == 0xD8 || marker == 0xD9) {
            segments.push_back({marker, {}});
            at += 2;
            if (marker == 0xD9)
                return at == data.size() ? std::optional(segments) : std::nullopt;
            continue;
        }
        if (at + 4 > data.size())
            return std::nullopt;
        // The length counts its own two bytes but not the marker. A length of 13 gives a body of
        // 11 bytes and moves the position on by 15. A value below 2 is refused, since length - 2
        // would wrap around.
        const std::size_t length = be16(data, at + 2);
        if (length < 2 || at + 2 + length > data.size())
            return std::nullopt;
        segments.push_back({marker, data.subspan(at + 4, length - 2)});
        at += 2 + length;
        if (marker == 0xDA) {
            // Inside the scan, FF 00 stands for a data byte FF, and FF D0 to FF D7 are restart
            // markers. An FF followed by something else is the next real marker, and the search
            // stops on it.
            while (at + 1 < data.size()
                   && !(data[at] == 0xFF && data[at + 1] != 0x00 && (data[at + 1] < 0xD0 || data[at + 1] > 0xD7)))
                ++at;
        }
    }
    // The data ran out before an end marker was found; empty input ends here too.
    return std::nullopt;
}

constexpr std::uint8_t SOI = 0xD8, APP0 = 0xE0, APP1 = 0xE1, DQT = 0xDB, SOF0 = 0xC0, DHT = 0xC4, SOS = 0xDA,
                       EOI = 0xD9;

// Annex K example tables in natural order, and the zig-zag order DQT stores them in.
constexpr std::array<int, 64> luminanceBase
    = {16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
       69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
       81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
constexpr std::array<int, 64> chrominanceBase
    = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
       99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
       99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Entry k is the natural-order position of the k-th stored value: the third one, 8, is the first
// column of the second row.
constexpr std::array<int, 64> zigZag
    = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
       41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
       30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The IJG quality rule: below 50 the scale is 5000 / q, from 50 on 200 - 2q percent.
std::vector<std::uint8_t> quality75(const std::array<int, 64>& base)
{
    std::vector<std::uint8_t> table;
    // At quality 75 the scale is 200 - 150 = 50 percent, and adding 50 before the division rounds
    // to nearest. A base of 16 gives 850 / 100 = 8, and 11 gives 600 / 100 = 6. The clamp keeps
    // the result within one byte and above zero.
    for (int k : zigZag)
        table.push_back(static_cast<std::uint8_t>(std::clamp((base[k] * 50 + 50) / 100, 1, 255)));
    return table;
}

// Code-length counts of the four Annex K Huffman tables (K.3), with their value counts.
struct HuffmanCase {
    // The high four bits are the class, 0 for DC and 1 for AC; the low four are the table number.
    std::uint8_t classAndId;
    // Entry k is the number of codes that are k + 1 bits long, so the sixteen counts add up to
    // values: the 0x7D (125) of the first AC table and the 37 before it make 162.
    std::array<std::uint8_t, 16> counts;
    std::size_t values;
};
constexpr std::array<HuffmanCase, 4> standardHuffman = {{
    {0x00, {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 12},
    {0x10, {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D}, 162},
    {0x01, {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 12},
    {0x11, {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77}, 162},
}};

class JpegFormat : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        file = readAsset(GetParam());
        ASSERT_FALSE(file.empty()) << GetParam();
        auto parsed = segmentsOf(file);
        ASSERT_TRUE(parsed) << GetParam() << ": the segments do not parse, or bytes follow EOI";
        // The segments point into file, which therefore must not be changed or reassigned after
        // this.
        segments = *parsed;
    }

    // The matches keep their order in the file, which the table tests rely on when they pair
    // segment k with expected table k.
    std::vector<Segment> all(std::uint8_t marker) const
    {
        std::vector<Segment> found;
        std::copy_if(segments.begin(), segments.end(), std::back_inserter(found), [&](const Segment& s) {
            return s.marker == marker;
        });
        return found;
    }

    Bytes file;
    std::vector<Segment> segments;
};

TEST_P(JpegFormat, SegmentsComeInTheBaselineOrderAndEndTheFile)
{
    std::vector<std::uint8_t> markers;
    for (const Segment& s : segments)
        markers.push_back(s.marker);
    // The whole list is compared, so an extra segment, tables merged into one segment or a second
    // scan would fail here.
    EXPECT_EQ(markers, (std::vector<std::uint8_t>{SOI, APP0, APP1, DQT, DQT, SOF0, DHT, DHT, DHT, DHT, SOS, EOI}));
}

TEST_P(JpegFormat, App0IsAPlainJfif101HeaderAndApp1IsShort)
{
    const auto app0 = all(APP0);
    ASSERT_EQ(app0.size(), 1u);
    EXPECT_EQ(Bytes(app0[0].body.begin(), app0[0].body.end()),
              (Bytes{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0})); // 1.01, no units, 1:1, no thumbnail

    const auto app1 = all(APP1);
    ASSERT_EQ(app1.size(), 1u);
    // 13 is the length as the file states it, with its own two bytes; the body has 11.
    ASSERT_EQ(app1[0].body.size() + 2, 13u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(std::isalpha(app1[0].body[k])) << "identifier byte " << k;
    EXPECT_EQ(app1[0].body[4], 0);
}

TEST_P(JpegFormat, QuantisationTablesAreTheStandardOnesAtQuality75)
{
    const auto dqt = all(DQT);
    ASSERT_EQ(dqt.size(), 2u);
    const std::array expected{quality75(luminanceBase), quality75(chrominanceBase)};
    for (std::size_t table = 0; table < 2; ++table) {
        ASSERT_EQ(dqt[table].body.size(), 65u) << "one 8-bit table per segment";
        EXPECT_EQ(dqt[table].body[0], table); // 8-bit precision, table number
        EXPECT_EQ(Bytes(dqt[table].body.begin() + 1, dqt[table].body.end()), expected[table]);
    }
    // Literal values from the first four zig-zag places, so a slip in the base tables or in
    // quality75 cannot agree with itself unnoticed. Luminance 16, 11, 12, 14 halve to 8, 6, 6, 7
    // after rounding.
    EXPECT_EQ(Bytes(dqt[0].body.begin() + 1, dqt[0].body.begin() + 5), (Bytes{8, 6, 6, 7}));
    EXPECT_EQ(Bytes(dqt[1].body.begin() + 1, dqt[1].body.begin() + 5), (Bytes{9, 9, 9, 12}));
}

TEST_P(JpegFormat, FrameIs280By200WithLumaHalvedHorizontally)
{
    const auto sof = all(SOF0);
    ASSERT_EQ(sof.size(), 1u);
    // In order: 8 bits per sample, height 200, width 0x0118 = 280, three components. Each of these
    // has an id, its sampling factors (horizontal in the high four bits) and its quantisation
    // table.
    EXPECT_EQ(Bytes(sof[0].body.begin(), sof[0].body.end()),
              (Bytes{8,
                     0,
                     200,
                     0x01,
                     0x18,
                     3,
                     1,
                     0x21,
                     0, // Y: 2 x 1, table 0
                     2,
                     0x11,
                     1, // Cb: 1 x 1, table 1
                     3,
                     0x11,
                     1})); // Cr: 1 x 1, table 1
}

TEST_P(JpegFormat, HuffmanTablesAreTheFourStandardOnesInOrder)
{
    const auto dht = all(DHT);
    ASSERT_EQ(dht.size(), standardHuffman.size());
    for (std::size_t k = 0; k < dht.size(); ++k) {
        const HuffmanCase& want = standardHuffman[k];
        // One byte for class and number, sixteen counts, then the values: 29 bytes for a DC table
        // and 179 for an AC table. The values themselves therefore start at byte 17.
        ASSERT_EQ(dht[k].body.size(), 1 + 16 + want.values) << "table " << k;
        EXPECT_EQ(dht[k].body[0], want.classAndId) << "table " << k;
        EXPECT_TRUE(std::equal(want.counts.begin(), want.counts.end(), dht[k].body.begin() + 1)) << "table " << k;
    }
    // The DC tables code the categories 0 to 11 in order.
    for (std::size_t k : {0u, 2u})
        for (std::uint8_t v = 0; v < 12; ++v)
            EXPECT_EQ(dht[k].body[17 + v], v) << "table " << k;
}

TEST_P(JpegFormat, OneInterleavedSequentialScan)
{
    const auto sos = all(SOS);
    ASSERT_EQ(sos.size(), 1u);
    // Three components, each an id and its DC and AC table numbers, then coefficients 0 to 63 in
    // one pass with no successive approximation, as a sequential scan requires.
    EXPECT_EQ(Bytes(sos[0].body.begin(), sos[0].body.end()), (Bytes{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegFormat, testing::Values("image3.jpg", "image4.jpg", "image5.jpg"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Keeps "image3" of "image3.jpg", because a dot is not allowed in a
                             // test name.
                             return std::string(info.param).substr(0, 6);
                         });

TEST(JpegSegments, RejectBytesAfterTheEndMarkerAndLengthsPastTheData)
{
    Bytes file = readAsset("image3.jpg");
    ASSERT_TRUE(segmentsOf(file));
    Bytes trailing = file;
    trailing.push_back(0);
    EXPECT_FALSE(segmentsOf(trailing));
    // The start marker and APP0 take 2 + 18 = 20 bytes, and APP1 would need 15 more, up to 35.
    // Cutting at 30 leaves its length readable but its body too short.
    Bytes cut(file.begin(), file.begin() + 30);
    EXPECT_FALSE(segmentsOf(cut));
}

// ------------------------------------------------------------------ icon

TEST(IconFile, IsOne32By32ImageOf8BitsWithItsMask)
{
    const Bytes file = readAsset("icon.ico");
    ASSERT_EQ(file.size(), 2238u);

    EXPECT_EQ(le16(file, 0), 0u); // reserved
    EXPECT_EQ(le16(file, 2), 1u); // icon
    EXPECT_EQ(le16(file, 4), 1u); // one image
    EXPECT_EQ(file[6], 32);
    EXPECT_EQ(file[7], 32);
    EXPECT_EQ(file[8], 0); // colour count
    EXPECT_EQ(file[9], 0);
    EXPECT_EQ(le16(file, 10), 0u); // planes, left to the image header
    EXPECT_EQ(le16(file, 12), 0u); // bits per pixel, likewise
    // 2216 bytes of image follow the 6-byte header and the single 16-byte directory entry: 22 +
    // 2216 = 2238.
    EXPECT_EQ(le32(file, 14), 2216u);
    EXPECT_EQ(le32(file, 18), 22u);

    const std::span<const std::uint8_t> image = std::span(file).subspan(22);
    EXPECT_EQ(le32(image, 0), 40u);
    EXPECT_EQ(le32s(image, 4), 32);
    EXPECT_EQ(le32s(image, 8), 64); // colour image and mask
    EXPECT_EQ(le16(image, 12), 1u);
    EXPECT_EQ(le16(image, 14), 8u);
    EXPECT_EQ(le32(image, 16), 0u);
    EXPECT_EQ(le32(image, 32), 256u);
    // Info header, 256 four-byte colours, one byte per pixel, and a mask of 4 bytes per row: 40 +
    // 1024 + 1024 + 128 = 2216.
    EXPECT_EQ(40u + 1024 + 32 * 32 + 4 * 32, image.size());
}

class IconPixels : public testing::Test {
protected:
    // Offsets from the start of the file: the colour table at 62, the pixels at 1086 and the mask
    // at 2110, which leaves its 128 bytes up to 2238.
    static constexpr std::size_t tableAt = 22 + 40, colourAt = tableAt + 1024, maskAt = colourAt + 1024;

    void SetUp() override
    {
        file = readAsset("icon.ico");
        ASSERT_EQ(file.size(), 2238u);
    }

    // Rows are stored bottom-up; y counts from the top.
    bool transparent(int x, int y) const { return file[maskAt + (31 - y) * 4 + x / 8] & (0x80 >> (x % 8)); }

    Rgb colour(int x, int y) const
    {
        // The top row, y = 0, is stored last, hence 31 - y. The index found there selects a
        // four-byte entry in blue, green, red order.
        const std::size_t entry = tableAt + 4 * file[colourAt + (31 - y) * 32 + x];
        return {file[entry + 2], file[entry + 1], file[entry]};
    }

    Bytes file;
};

TEST_F(IconPixels, ExactlyTheFourCornersAreTransparent)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Both coordinates must be at an edge. The comparison below covers all 1024 pixels, so
            // a stray transparent pixel fails as surely as an opaque corner.
            const bool corner = (x == 0 || x == 31) && (y == 0 || y == 31);
            EXPECT_EQ(transparent(x, y), corner) << "pixel " << x << ", " << y;
        }
}

TEST_F(IconPixels, ShowsSevenColoursWithAYellowCharacterOnDarkGround)
{
    std::set<Rgb> visible;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!transparent(x, y))
                visible.insert(colour(x, y));
    EXPECT_EQ(visible.size(), 7u);

    int yellow = 0;
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x) {
            const Rgb c = colour(x, y);
            // The condition adds 1 or 0. Strong red and green with weaker blue counts as yellow,
            // and the limit on blue keeps white out.
            yellow += c.red > 200 && c.green > 200 && c.blue < 200;
        }
    EXPECT_GT(yellow, 60) << "the character inside the frame";
    const Rgb frame = colour(1, 16), ground = colour(5, 5);
    EXPECT_GT(frame.blue, 2 * std::max(frame.red, frame.green)) << "blue frame";
    EXPECT_LT(ground.red + ground.green + ground.blue, 200) << "dark ground";
}

} // namespace
