#pragma once

#include <cstdint>

namespace fortune {

// Linear congruential generator with a 64-bit state kept in two 32-bit words.
// A given seed always yields the same numbers, whatever the source held before.
class TRandomSource {
public:
    // Starts as if seeded with 1.
    TRandomSource();

    // low := seed, high := 0, then one short step on low alone.
    void Seed(std::uint32_t seed);

    // Advances the whole 64-bit state one step; returns the new high word with
    // its top bit cleared (0 to 2147483647).
    std::int32_t Next();

    // Next() modulo 8, plus 1: a fortune number 1 to 8.
    int NextFortuneNumber();

    std::uint32_t Low() const { return low_; }
    std::uint32_t High() const { return high_; }

private:
    std::uint32_t low_;
    std::uint32_t high_;
};

// The calendar clock: whole seconds since 1970-01-01 00:00:00 UTC, modulo 2^32.
std::uint32_t ClockSeconds();

// A calendar time of any width as the clock reports it: its low 32 bits, so the
// C library's "unavailable" value -1 becomes 4294967295.
std::uint32_t ClockSecondsOf(std::int64_t calendarSeconds);

} // namespace fortune
