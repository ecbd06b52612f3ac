#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vcl {

// A block of bytes read where it lies. Either it is part of the program's own read-only data,
// which lasts as long as the program, or it lies in a buffer shared by every copy and part of
// it. Copying one never copies the bytes, so a picture can keep pointing at the bytes a form
// definition gave it.
class SharedBytes {
public:
    SharedBytes() = default;

    // Takes the bytes into a buffer of their own.
    SharedBytes(std::vector<std::uint8_t> bytes)
        : buffer_(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))), bytes_(*buffer_)
    {
    }

    // Bytes that outlive every holder, such as the program's read-only data: nothing is copied
    // and nothing is freed.
    static SharedBytes InPlace(std::span<const std::uint8_t> bytes)
    {
        SharedBytes shared;
        shared.bytes_ = bytes;
        return shared;
    }

    // count bytes from offset, which must lie inside; they keep the buffer alive.
    SharedBytes Part(std::size_t offset, std::size_t count) const
    {
        SharedBytes part = *this;
        part.bytes_ = bytes_.subspan(offset, count);
        return part;
    }

    std::span<const std::uint8_t> Span() const { return bytes_; }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    auto begin() const { return bytes_.begin(); }
    auto end() const { return bytes_.end(); }

    // The same bytes, wherever they lie.
    friend bool operator==(const SharedBytes& a, const SharedBytes& b)
    {
        return std::ranges::equal(a.bytes_, b.bytes_);
    }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> buffer_;
    std::span<const std::uint8_t> bytes_;
};

} // namespace vcl
