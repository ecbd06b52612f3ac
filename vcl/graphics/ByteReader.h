#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vcl {

// Reads little-endian fields from a block of bytes. Every read is checked against the end of
// the block, so a length or offset that runs past the data raises Error(message) instead of
// reading beyond it.
template <typename Error>
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, const char* damagedMessage)
        : bytes_(bytes), damagedMessage_(damagedMessage)
    {
    }

    [[noreturn]] void Fail() const { throw Error(damagedMessage_); }

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

    void Seek(std::uint64_t position)
    {
        if (position > bytes_.size())
            Fail();
        position_ = static_cast<std::size_t>(position);
    }

    std::span<const std::uint8_t> Bytes(std::uint64_t count)
    {
        if (count > Remaining())
            Fail();
        const auto taken = bytes_.subspan(position_, static_cast<std::size_t>(count));
        position_ += taken.size();
        return taken;
    }

    void Skip(std::uint64_t count) { Bytes(count); }

    std::uint8_t U8() { return Bytes(1)[0]; }

    std::uint16_t U16()
    {
        const auto b = Bytes(2);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }

    std::uint32_t U32()
    {
        const auto b = Bytes(4);
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    }

    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

private:
    std::span<const std::uint8_t> bytes_;
    const char* damagedMessage_;
    std::size_t position_ = 0;
};

} // namespace vcl
