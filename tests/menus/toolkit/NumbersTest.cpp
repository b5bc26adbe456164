/*
 * Checks that readWholeNumber accepts a text only if all of it is one signed 64-bit number.
 */
#include "menus/toolkit/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumbersTest, ReadsAWholeTextAsA64BitNumberWithoutThrowing)
{
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> number;
    };
    // One past INT64_MAX gives nullopt instead of wrapping round, and a second sign is refused
    // like trailing letters.
    const Case cases[]{
        {"125250", 125'250},
        {"-1200", -1'200},
        {"+7", 7},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"12 coins", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(menus::readWholeNumber(each.text), each.number) << each.text;
}

} // namespace
