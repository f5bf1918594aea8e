/*
 * Checks that LeapDayNo numbers days as in a leap year, whatever the year: 28 February is day 59,
 * 29 February day 60 and 1 March day 61, running on to 31 December as day 366.
 */
#include <gtest/gtest.h>

#include "engine/day_numbering.h"

namespace engine {
namespace {

TEST(DayNumbering, FebruaryAlwaysHas29Days) {
    struct Case {
        int month, day, dayNo;
    } cases[] = {
        {1, 1, 1},     {1, 31, 31},  {2, 1, 32},    {2, 28, 59},  {2, 29, 60},   {3, 1, 61},   {3, 31, 91},
        {4, 1, 92},    {4, 30, 121}, {5, 1, 122},   {5, 31, 152}, {6, 1, 153},   {6, 20, 172}, {6, 30, 182},
        {7, 1, 183},   {7, 31, 213}, {8, 1, 214},   {8, 31, 244}, {9, 1, 245},   {9, 30, 274}, {10, 1, 275},
        {10, 31, 305}, {11, 1, 306}, {11, 30, 335}, {12, 1, 336}, {12, 31, 366},
    };
    for (const Case& c : cases) EXPECT_EQ(LeapDayNo(c.month, c.day), c.dayNo) << c.month << "/" << c.day;
}

}  // namespace
}  // namespace engine
