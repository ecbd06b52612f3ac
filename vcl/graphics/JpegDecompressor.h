#pragma once

#include "vcl/Exceptions.h"

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vcl {

// The error a failed decode raises: "JPEG エラー #n" with the library's message number.
EJPEG JpegError(int messageCode);

// A libjpeg decompression object reading JPEG bytes from memory, destroyed with this object.
//
// libjpeg is C: a C++ exception must never unwind through its frames. Its error exit therefore
// leaves by longjmp back to Run, and Run throws EJPEG "JPEG エラー #n" with the library's message
// number once the library's frames are gone. Warnings and trace messages are dropped.
class JpegDecompressor {
public:
    // The data is read in place: it must outlive this object.
    explicit JpegDecompressor(std::span<const std::uint8_t> data);
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    // Calls steps(info). A library error skips back over steps' frame by longjmp, so steps may
    // hold no object with a destructor across a library call; it writes its results through
    // pointers or references to storage outside it.
    template <typename Steps>
    void Run(Steps&& steps)
    {
        if (setjmp(error_.exit) == 0) {
            steps(object_.info);
            return;
        }
        throw JpegError(error_.manager.msg_code);
    }

    const jpeg_decompress_struct& Info() const { return object_.info; }

    // A step for Run: reads the header, requiring an image, and refuses what is not an 8-bit
    // Huffman-coded picture, however much more the library reads: libjpeg-turbo 3 reads 12-bit
    // samples, and arithmetic decoding is an option of the library's build.
    static void ReadHeader(jpeg_decompress_struct& info);

private:
    // Destroys the library object on every path, a failed creation included: the library
    // releases only what it has allocated.
    struct Object {
        jpeg_decompress_struct info{};
        ~Object() { jpeg_destroy_decompress(&info); }
    };
    struct Error {
        jpeg_error_mgr manager{};
        std::jmp_buf exit{};
    };

    static JpegDecompressor& Of(j_common_ptr info);
    static JpegDecompressor& Of(j_decompress_ptr info);
    [[noreturn]] static void ExitByJump(j_common_ptr info);
    static void Ignore(j_common_ptr info);
    static void IgnoreLevel(j_common_ptr info, int level);
    static void StartReading(j_decompress_ptr info);
    static boolean FillChunk(j_decompress_ptr info);
    static void SkipBytes(j_decompress_ptr info, long count);
    static void StopReading(j_decompress_ptr info);

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    Error error_;
    jpeg_source_mgr source_{};
    Object object_;
};

} // namespace vcl
