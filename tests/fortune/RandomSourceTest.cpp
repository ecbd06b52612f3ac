/*
 * Checks the random source against known numbers, from the seed through the two-word state to the
 * fortune drawn. Each seed runs on a new source and on a used one, which must agree, because Seed
 * has to replace the whole state. Further tests cover the unseeded start, the range over many
 * draws, and the reduction of calendar time to the 32 bits that serve as a seed.
 */
#include "fortune/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace fortune {
namespace {

// In the five worked rows the low word after seeding is 22695477 times the seed plus 1, modulo
// 2^32: seed 0 gives 1 and seed 1 gives 22695478.
struct TSeedCase {
    std::uint32_t seed;
    int fortuneNumber;
    // Known for the worked examples only.
    std::optional<std::uint32_t> lowAfterSeed = std::nullopt;
    // The high word in the upper half, the low word in the lower.
    std::optional<std::uint64_t> stateAfterNext = std::nullopt;
    // The high word without its top bit: 0xD40DB565 becomes 0x540DB565, which is 1410184549. In
    // the worked rows the fortune is its remainder by 8 plus 1: 346 leaves 2, so seed 0 gives
    // fortune 3.
    std::optional<std::int32_t> next = std::nullopt;
};

void PrintTo(const TSeedCase& c, std::ostream* out) { *out << "seed " << c.seed << ", fortune " << c.fortuneNumber; }

// Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 0x15A and low
// 0x4E36 give 0x0000015A00004E36.
std::uint64_t State(const TRandomSource& source) { return std::uint64_t{source.High()} << 32 | source.Low(); }

// A source that has been seeded with something else and drawn from.
TRandomSource UsedSource()
{
    TRandomSource source;
    source.Seed(123456789);
    for (int i = 0; i < 5; ++i)
        source.Next();
    return source;
}

class RandomSourceSeedTest : public testing::TestWithParam<TSeedCase> {};

TEST_P(RandomSourceSeedTest, GivesTheKnownNumbers)
{
    const TSeedCase& c = GetParam();
    TRandomSource source;
    source.Seed(c.seed);
    EXPECT_EQ(source.High(), 0u);
    if (c.lowAfterSeed) {
        EXPECT_EQ(source.Low(), *c.lowAfterSeed);
    }

    const std::int32_t next = source.Next();
    if (c.stateAfterNext) {
        EXPECT_EQ(State(source), *c.stateAfterNext);
    }
    if (c.next) {
        EXPECT_EQ(next, *c.next);
    }

    // Next has already moved the state on, so the source is seeded again to make the fortune the
    // first draw, as in the program's first press.
    source.Seed(c.seed);
    EXPECT_EQ(source.NextFortuneNumber(), c.fortuneNumber);
}

TEST_P(RandomSourceSeedTest, ForgetsWhatItHeldBeforeSeeding)
{
    const TSeedCase& c = GetParam();
    TRandomSource fresh;
    fresh.Seed(c.seed);
    TRandomSource used = UsedSource();
    used.Seed(c.seed);

    // Compares both words, so a high word left over from the earlier draws would show.
    EXPECT_EQ(State(used), State(fresh));
    EXPECT_EQ(used.NextFortuneNumber(), c.fortuneNumber);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamplesAndTwentyConsecutiveSeeds, RandomSourceSeedTest,
                         testing::Values(TSeedCase{0, 3, 1u, 0x0000015A00004E36ull, 346},
                                         TSeedCase{1, 6, 22695478u, 0xD40DB565CB86A52Full, 1410184549},
                                         TSeedCase{1000000000, 4, 2224542209u, 0x3531FDDBB56AC836ull, 892468699},
                                         TSeedCase{4294967295, 4, 4272271820u, 0x2BF29B833479F73Dull, 737319811},
                                         TSeedCase{1700000000, 2, 1204741377u, 0x0DA19949E79BB736ull, 228694345},
                                         TSeedCase{1700000001, 6}, TSeedCase{1700000002, 2}, TSeedCase{1700000003, 6},
                                         TSeedCase{1700000004, 2}, TSeedCase{1700000005, 5}, TSeedCase{1700000006, 1},
                                         TSeedCase{1700000007, 5}, TSeedCase{1700000008, 1}, TSeedCase{1700000009, 5},
                                         TSeedCase{1700000010, 8}, TSeedCase{1700000011, 4}, TSeedCase{1700000012, 8},
                                         TSeedCase{1700000013, 4}, TSeedCase{1700000014, 8}, TSeedCase{1700000015, 3},
                                         TSeedCase{1700000016, 7}, TSeedCase{1700000017, 3}, TSeedCase{1700000018, 7},
                                         TSeedCase{1700000019, 3}),
                         [](const testing::TestParamInfo<TSeedCase>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

TEST(RandomSourceTest, StartsAsIfSeededWithOne)
{
    // Deliberately not seeded; the numbers below are those of the row for seed 1.
    TRandomSource source;
    EXPECT_EQ(source.Low(), 22695478u);
    EXPECT_EQ(source.High(), 0u);
    EXPECT_EQ(source.Next(), 1410184549);
}

TEST(RandomSourceTest, DrawsOnlyNonNegativeNumbersAndEveryFortune)
{
    TRandomSource source;
    source.Seed(4294967295u);
    std::set<int> fortunes;
    for (int i = 0; i < 10000; ++i) {
        // The assertions end the test at the first bad number instead of reporting thousands.
        ASSERT_GE(source.Next(), 0);
        const int number = source.NextFortuneNumber();
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 8);
        fortunes.insert(number);
    }
    // With 1 to 8 already asserted, eight different values mean that each fortune came up.
    EXPECT_EQ(fortunes.size(), 8u);
}

TEST(ClockSecondsTest, KeepsTheLow32BitsOfTheCalendarTime)
{
    EXPECT_EQ(ClockSecondsOf(0), 0u);
    EXPECT_EQ(ClockSecondsOf(1700000000), 1700000000u);
    EXPECT_EQ(ClockSecondsOf(-1), 4294967295u); // the C library's "time unavailable"
    EXPECT_EQ(ClockSecondsOf((std::int64_t{1} << 32) + 1700000000), 1700000000u);
    // A multiple of 2^32 has nothing in its low word, so it seeds like 0.
    EXPECT_EQ(ClockSecondsOf(std::int64_t{5} << 32), 0u);
}

TEST(ClockSecondsTest, ReadsTheCalendarClock)
{
    // Readings on either side bracket the one under test, so a second that ticks over in between
    // does no harm.
    const std::time_t before = std::time(nullptr);
    const std::uint32_t seconds = ClockSeconds();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(seconds, static_cast<std::uint32_t>(before));
    EXPECT_LE(seconds, static_cast<std::uint32_t>(after));
}

} // namespace
} // namespace fortune
