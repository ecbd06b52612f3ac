/*
 * Feeds a span of JPEG bytes to libjpeg and turns the library's fatal errors into EJPEG. The
 * constructor installs the error callbacks, creates the library object, then attaches the source
 * callbacks, which find their way back here through client_data. When the library runs out of
 * input, FillChunk points it straight into data_ and advances position_, which SkipBytes also
 * moves. Library calls that can fail belong inside Run, because the error exit jumps to the point
 * Run saved.
 */
#include "vcl/graphics/JpegDecompressor.h"

#include "vcl/Messages.h"

#include <jerror.h>

#include <algorithm>
#include <string>

namespace vcl {
namespace {

constexpr std::size_t kChunkBytes = 4096;
constexpr JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};
constexpr int kSampleBits = 8;

} // namespace

EJPEG JpegError(int messageCode) { return EJPEG(JpegErrorMessage(messageCode)); }

JpegDecompressor::JpegDecompressor(std::span<const std::uint8_t> data) : data_(data)
{
    jpeg_decompress_struct& info = object_.info;
    info.err = jpeg_std_error(&error_.manager);
    // jpeg_std_error fills in the whole manager, and its default error_exit ends the process, so
    // the replacements must come after it.
    error_.manager.error_exit = ExitByJump;
    error_.manager.output_message = Ignore;
    error_.manager.emit_message = IgnoreLevel;
    info.client_data = this;
    Run([](jpeg_decompress_struct& created) { jpeg_create_decompress(&created); });

    source_.init_source = StartReading;
    source_.fill_input_buffer = FillChunk;
    source_.skip_input_data = SkipBytes;
    source_.resync_to_restart = jpeg_resync_to_restart;
    source_.term_source = StopReading;
    // Must follow creation, which zeroes info except for err and client_data; a source attached
    // earlier would be lost.
    info.src = &source_;
}

JpegDecompressor& JpegDecompressor::Of(j_common_ptr info) { return *static_cast<JpegDecompressor*>(info->client_data); }

JpegDecompressor& JpegDecompressor::Of(j_decompress_ptr info)
{
    return *static_cast<JpegDecompressor*>(info->client_data);
}

void JpegDecompressor::ReadHeader(jpeg_decompress_struct& info)
{
    jpeg_read_header(&info, TRUE);
    if (info.data_precision != kSampleBits)
        ERREXIT1(&info, JERR_BAD_PRECISION, info.data_precision);
    if (info.arith_code)
        ERREXIT(&info, JERR_ARITH_NOTIMPL);
}

void JpegDecompressor::ExitByJump(j_common_ptr info) { std::longjmp(Of(info).error_.exit, 1); }

void JpegDecompressor::Ignore(j_common_ptr) {}

void JpegDecompressor::IgnoreLevel(j_common_ptr, int) {}

// Nothing to prepare: source_ starts with an empty buffer, so the first read calls FillChunk.
void JpegDecompressor::StartReading(j_decompress_ptr) {}

void JpegDecompressor::StopReading(j_decompress_ptr) {}

// Hands the library the next chunk of at most kChunkBytes. Data that stops before its end
// marker is completed with one, after a warning; no data at all is an error.
boolean JpegDecompressor::FillChunk(j_decompress_ptr info)
{
    JpegDecompressor& self = Of(info);
    if (self.data_.empty())
        ERREXIT(info, JERR_INPUT_EMPTY);
    if (self.position_ < self.data_.size()) {
        const std::size_t chunk = std::min(kChunkBytes, self.data_.size() - self.position_);
        self.source_.next_input_byte = self.data_.data() + self.position_;
        self.source_.bytes_in_buffer = chunk;
        self.position_ += chunk;
    } else {
        WARNMS(info, JWRN_JPEG_EOF);
        self.source_.next_input_byte = kEndOfImage;
        self.source_.bytes_in_buffer = sizeof kEndOfImage;
    }
    return TRUE;
}

// Skips within the chunk at hand, or else straight through the data: the next read refills
// from there.
void JpegDecompressor::SkipBytes(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    JpegDecompressor& self = Of(info);
    const auto bytes = static_cast<std::size_t>(count);
    if (bytes <= self.source_.bytes_in_buffer) {
        self.source_.next_input_byte += bytes;
        self.source_.bytes_in_buffer -= bytes;
        return;
    }
    // With 5000 bytes to skip, 1000 left in the buffer and position_ at 4096, position_ becomes
    // 8096, or the end of the data if that comes first. The cap keeps position_ within
    // data_.size(), so this subtraction cannot wrap on a later skip.
    const std::size_t beyondChunk = bytes - self.source_.bytes_in_buffer;
    self.position_ += std::min(beyondChunk, self.data_.size() - self.position_);
    self.source_.bytes_in_buffer = 0;
}

} // namespace vcl
