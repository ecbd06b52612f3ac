#include "fortune/RandomSource.h"

#include <ctime>

namespace fortune {

namespace {
constexpr std::uint32_t kSeedMultiplier = 22695477;              // 0x015A4E35, low word only
constexpr std::uint64_t kStepMultiplier = 0x0000015A00004E35ULL; // the whole state
} // namespace

TRandomSource::TRandomSource() { Seed(1); }

void TRandomSource::Seed(std::uint32_t seed)
{
    // The short step's own output is not needed: only the state it leaves counts.
    low_ = seed * kSeedMultiplier + 1;
    high_ = 0;
}

std::int32_t TRandomSource::Next()
{
    const std::uint64_t state = (std::uint64_t{high_} << 32 | low_) * kStepMultiplier + 1;
    low_ = static_cast<std::uint32_t>(state);
    high_ = static_cast<std::uint32_t>(state >> 32);
    return static_cast<std::int32_t>(high_ & 0x7FFFFFFFu);
}

int TRandomSource::NextFortuneNumber() { return Next() % 8 + 1; }

std::uint32_t ClockSeconds() { return ClockSecondsOf(std::time(nullptr)); }

std::uint32_t ClockSecondsOf(std::int64_t calendarSeconds) { return static_cast<std::uint32_t>(calendarSeconds); }

} // namespace fortune
