/*
 * Checks the number wrappers that keep a number as a random offset and a stored value, and decode
 * it on reading. The typed suite runs the same bodies for the 32-bit and 64-bit integers, and the
 * plain tests cover comparison, text, floats and default construction. Every test seeds URandom
 * before it builds a wrapper, so the offsets repeat from run to run. Assertions go through the
 * decoded number, except where the offset or stored value is itself the subject.
 */
#include "foundation/SafeNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <unordered_set>
#include <utility>

#include "foundation/URandom.h"

namespace {

template <class Safe>
class SafeIntegerTest : public testing::Test {
 protected:
  void SetUp() override { URandom::Init(1234); }
};

using IntegerTypes = testing::Types<SafeInt, SafeLong>;
TYPED_TEST_SUITE(SafeIntegerTest, IntegerTypes);

}  // namespace

TYPED_TEST(SafeIntegerTest, ExtremesDecodeExactlyWhateverTheOffset) {
  using N = decltype(TypeParam().GetValue());
  const N lowest = std::numeric_limits<N>::min();
  const N highest = std::numeric_limits<N>::max();
  // Near either end of the type, an offset can push the stored value past the limit, so the
  // decoded number is exact only if storing and reading wrap in the same way.
  for (N number : {lowest, highest, N{0}, N{-1}}) {
    for (int i = 0; i < 200; ++i) {
      TypeParam safe(number);
      ASSERT_EQ(safe.GetValue(), number);
      ASSERT_GE(safe.offset, -1000);
      ASSERT_LE(safe.offset, 999);
    }
  }
}

TYPED_TEST(SafeIntegerTest, SumsAndDifferencesWrapAround) {
  using N = decltype(TypeParam().GetValue());
  const N lowest = std::numeric_limits<N>::min();
  const N highest = std::numeric_limits<N>::max();
  EXPECT_EQ((TypeParam(highest) + TypeParam(1)).GetValue(), lowest);
  EXPECT_EQ((TypeParam(lowest) - TypeParam(1)).GetValue(), highest);
  // Twice the lowest number is -2^32 for 32 bits and -2^64 for 64 bits, and both wrap to 0.
  EXPECT_EQ((TypeParam(lowest) + TypeParam(lowest)).GetValue(), 0);
  EXPECT_EQ((TypeParam(-7) - TypeParam(5)).GetValue(), -12);
}

TYPED_TEST(SafeIntegerTest, EqualNumbersCompareEqualAcrossOffsets) {
  std::set<std::pair<int64_t, int64_t>> pairs;
  TypeParam first(42);
  for (int i = 0; i < 20; ++i) {
    TypeParam again(42);
    pairs.emplace(again.offset, again.value);
    EXPECT_TRUE(again == first);
    EXPECT_FALSE(again != first);
    EXPECT_TRUE(again.Equals(first));
  }
  EXPECT_GT(pairs.size(), 1u) << "every store draws a new offset";

  TypeParam stored(5);
  const auto before = std::make_pair(stored.offset, stored.value);
  // Storing the number already held must still change the stored pair, so a shortcut that skips
  // equal numbers would fail here.
  stored.SetValue(5);
  stored.SetValue(5);
  EXPECT_EQ(stored.GetValue(), 5);
  EXPECT_NE(std::make_pair(stored.offset, stored.value), before);
}

TEST(SafeNumber, EqualsOnlyAcceptsTheSameMaskedType) {
  URandom::Init(1);
  // The number is 5 on both sides of this check and the next, so it is the type alone that makes
  // them unequal.
  EXPECT_FALSE(SafeInt(5).Equals(SafeLong(5)));
  EXPECT_FALSE(SafeInt(5).Equals(5));
  EXPECT_FALSE(SafeInt(5).Equals(SafeInt(6)));
  // The two fives usually carry different offsets, so the hash has to follow the decoded number;
  // hashing the stored fields could leave three entries.
  std::unordered_set<SafeInt> set = {SafeInt(5), SafeInt(5), SafeInt(6)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(SafeNumber, OrdersByTheDecodedNumber) {
  URandom::Init(2);
  // Offsets differ by up to 2000, so comparing the stored values would often get these wrong.
  for (int i = 0; i < 100; ++i) {
    SafeInt a(10), b(11);
    ASSERT_TRUE(a < b);
    ASSERT_TRUE(b > a);
    ASSERT_FALSE(a > b);
    ASSERT_TRUE(a < 11);
    ASSERT_TRUE(b > 10);
    ASSERT_FALSE(b < 11);
  }
  EXPECT_TRUE(SafeFloat(1.5f) < 2.0f);
  // Neither number fits in 32 bits, so a comparison that narrowed them would see two zeros.
  EXPECT_TRUE(SafeLong(int64_t{1} << 40) > int64_t{1} << 39);
}

TEST(SafeNumber, SumCarriesAnOffsetOfItsOwn) {
  URandom::Init(3);
  // Adding the stored fields instead would leave offsets outside the drawn range.
  for (int i = 0; i < 20; ++i) {
    SafeInt a(30), b(12);
    SafeInt sum = a + b;
    ASSERT_EQ(sum.GetValue(), 42);
    ASSERT_GE(sum.offset, -1000);
    ASSERT_LE(sum.offset, 999);
  }
}

TEST(SafeNumber, FloatDecodesWithFloatRounding) {
  URandom::Init(4);
  for (int i = 0; i < 200; ++i) {
    SafeFloat whole(-250.0f);
    ASSERT_EQ(whole.GetValue(), -250.0f);
    // Whole offsets keep whole numbers of this size exact in a float. A fraction is not so lucky:
    // near 1000 neighbouring floats lie about 0.00006 apart, hence the tolerance for 0.1 below.
    ASSERT_EQ(whole.offset, static_cast<float>(static_cast<int>(whole.offset)));
    SafeFloat fraction(0.1f);
    ASSERT_NEAR(fraction.GetValue(), 0.1f, 1e-4f);
  }
  EXPECT_EQ((SafeFloat(1.5f) + SafeFloat(2.25f)).GetValue(), 3.75f);
}

TEST(SafeNumber, TextIsTheDecodedNumberInvariant) {
  URandom::Init(5);
  EXPECT_EQ(SafeInt(-3).ToString(), "-3");
  EXPECT_EQ(SafeInt(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
  EXPECT_EQ(SafeLong(std::numeric_limits<int64_t>::max()).ToString(), "9223372036854775807");
  EXPECT_EQ(SafeFloat(-2.5f).ToString(), "-2.5");
  // Seven digits are more than the six that default float formatting keeps, which would give
  // 1.23457e+06.
  EXPECT_EQ(SafeFloat(1234567.0f).ToString(), "1234567");
}

TEST(SafeNumber, DefaultIsZeroAndDrawsNothing) {
  URandom::Init(6);
  MyRandom reference;
  reference.seed(6);
  SafeInt zero;
  SafeFloat zeroFloat;
  EXPECT_EQ(zero.GetValue(), 0);
  EXPECT_EQ(zeroFloat.GetValue(), 0.0f);
  // The core stream must still be at its first draw; had either default constructor taken an
  // offset, it would be ahead of the reference.
  EXPECT_EQ(URandom::core().value(), reference.value());
}
