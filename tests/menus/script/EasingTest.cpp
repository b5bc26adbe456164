/*
 * Checks each easing curve at the start, a quarter and the end of one run: from 3, over a distance
 * of 10, in 2 units of time.
 */
#include "menus/script/Easing.h"

#include <gtest/gtest.h>

namespace {

using namespace menus;

TEST(Easing, CurvesPassThroughPennersValues)
{
    const struct {
        Easing curve;
        double atOneQuarter;
    } cases[] = {
        {ease::linear, 0.25},         {ease::quadIn, 0.0625},       {ease::quadOut, 0.4375},
        {ease::cubicInOut, 0.0625},   {ease::sineInOut, 0.146447},  {ease::expoOut, 0.823223},
        {ease::circIn, 0.031754},     {ease::backIn, -0.064137},    {ease::backOut, 0.817410},
        {ease::backInOut, -0.099682}, {ease::elasticOut, 0.911612}, {ease::bounceOut, 0.472656},
    };
    for (const auto& [curve, atOneQuarter] : cases) {
        EXPECT_NEAR(curve(0, 3, 10, 2), 3, 1e-9);
        // Time 0.5 of 2 is a quarter: quadIn gives 3 + 10 * 0.0625 = 3.625.
        EXPECT_NEAR(curve(0.5, 3, 10, 2), 3 + 10 * atOneQuarter, 1e-4);
        EXPECT_NEAR(curve(2, 3, 10, 2), 13, 1e-9);
    }
}

} // namespace
