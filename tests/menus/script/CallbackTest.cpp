#include "menus/host/Callback.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using menus::Callback;

TEST(Callback, CopiesShareOneFunctionThatOutlivesItsOwnReplacement)
{
    auto count = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = count;

    Callback<int(int, int)> first;
    EXPECT_EQ(first(1, 2), 0); // an empty one does nothing
    first = [count = std::move(count), &first](int step) {
        first = nullptr; // the function runs on, with its captures
        return *count += step;
    };
    Callback<int(int, int)> copy = first;
    Callback<int(int, int)> moved = std::move(copy);
    EXPECT_FALSE(copy);

    EXPECT_EQ(first(2, 0), 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(moved(3, 0), 5); // the same function, with the same captures

    const Callback<int(int, int)>& same = moved;
    moved = same;
    EXPECT_EQ(moved(1, 0), 6);

    Callback<int(int, int)> last;
    last = moved;
    moved = nullptr;
    EXPECT_FALSE(watch.expired());
    last = nullptr;
    EXPECT_TRUE(watch.expired());
}

} // namespace
