// Loaded with LD_PRELOAD into djpeg: adds up the time spent inside the decompression calls
// djpeg makes to libjpeg (create, header, start, scanlines, finish, destroy) and, at exit,
// writes the nanoseconds to the file that BENCH_DECODE_LOG names. djpeg's own option
// parsing and output writing are left out.

#include <cstdio>
#include <dlfcn.h>
#include <jpeglib.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace {

std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

class DecodeTime {
public:
    ~DecodeTime()
    {
        const char* path = std::getenv("BENCH_DECODE_LOG");
        if (std::FILE* log = path ? std::fopen(path, "w") : nullptr) {
            std::fprintf(log, "%lld\n", static_cast<long long>(total_));
            std::fclose(log);
        }
    }

    // Calls libjpeg's own NAME with the arguments and adds the time it took.
    template <class Function, class... Arguments>
    auto Time(const char* name, Arguments... arguments)
    {
        auto* real = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
        if (!real)
            std::abort();
        const std::int64_t start = MonotonicNanoseconds();
        if constexpr (std::is_void_v<decltype(real(arguments...))>) {
            real(arguments...);
            total_ += MonotonicNanoseconds() - start;
        } else {
            auto result = real(arguments...);
            total_ += MonotonicNanoseconds() - start;
            return result;
        }
    }

private:
    std::int64_t total_ = 0;
};

DecodeTime& Timer()
{
    static DecodeTime timer;
    return timer;
}

} // namespace

extern "C" {

void jpeg_CreateDecompress(j_decompress_ptr info, int version, size_t size)
{
    Timer().Time<void(j_decompress_ptr, int, size_t)>("jpeg_CreateDecompress", info, version, size);
}

int jpeg_read_header(j_decompress_ptr info, boolean image)
{
    return Timer().Time<int(j_decompress_ptr, boolean)>("jpeg_read_header", info, image);
}

boolean jpeg_start_decompress(j_decompress_ptr info)
{
    return Timer().Time<boolean(j_decompress_ptr)>("jpeg_start_decompress", info);
}

JDIMENSION jpeg_read_scanlines(j_decompress_ptr info, JSAMPARRAY rows, JDIMENSION count)
{
    return Timer().Time<JDIMENSION(j_decompress_ptr, JSAMPARRAY, JDIMENSION)>("jpeg_read_scanlines", info, rows, count);
}

boolean jpeg_finish_decompress(j_decompress_ptr info)
{
    return Timer().Time<boolean(j_decompress_ptr)>("jpeg_finish_decompress", info);
}

void jpeg_destroy_decompress(j_decompress_ptr info)
{
    Timer().Time<void(j_decompress_ptr)>("jpeg_destroy_decompress", info);
}
}
