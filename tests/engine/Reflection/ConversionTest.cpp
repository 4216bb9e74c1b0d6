/*
 * Wraps a value in a View, converts it to the type asked for and reads the result back, so that
 * each line states one conversion between numbers, bools and text, or one that must throw Error.
 */
#include "engine/Reflection/Conversion.h"
#include "tests/Support/EngineTest.h"

namespace engine::reflection {
namespace {

using ConversionTest = EngineTest;

template <class To, class From>
To converted(const From& value) {
    return *convert(View::of(value), typeOf<To>()).template as<To>();
}

TEST_F(ConversionTest, NumbersBoolsAndTextConvertAsAGeneralConversionDoes) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Truncation would fail the
    // second line, rounding away from zero the first.
    EXPECT_EQ(converted<int>(2.5f), 2);
    EXPECT_EQ(converted<int>(3.5f), 4);
    EXPECT_EQ(converted<int>(-2.5), -2);
    EXPECT_EQ(converted<int>(true), 1);
    EXPECT_EQ(converted<bool>(0.001f), true);
    EXPECT_EQ(converted<bool>(0), false);
    EXPECT_EQ(converted<bool>(std::string("TRUE")), true);
    EXPECT_EQ(converted<float>(std::string(" 12.5 ")), 12.5f);
    EXPECT_EQ(converted<int>(std::string("7")), 7);
    EXPECT_EQ(converted<std::string>(0.1f), "0.1");
    EXPECT_EQ(converted<std::string>(false), "False");
    EXPECT_EQ(converted<std::string>(-4), "-4");
    EXPECT_EQ(converted<double>(3), 3.0);
}

TEST_F(ConversionTest, WhatDoesNotConvertIsRefused) {
    EXPECT_THROW(converted<float>(std::string("plenty")), Error);
    EXPECT_THROW(converted<bool>(std::string("yes")), Error);
    EXPECT_THROW(converted<int>(std::numeric_limits<float>::infinity()), Error);
    // 300 is above 127, the largest std::int8_t, and must throw instead of wrapping round to 44.
    EXPECT_THROW(converted<std::int8_t>(300), Error);
    EXPECT_THROW(convert({}, typeOf<int>()), Error);
    EXPECT_THROW(converted<Vec3>(2.0f), Error);
}

}  // namespace
}  // namespace engine::reflection
