#pragma once
// Masked numbers: SafeInt, SafeFloat and SafeLong keep the player's counters out of memory as
// plain numbers. Each holds `value` = number + `offset` and draws a fresh offset from
// URandom::core (an integer from -1000 to 999) on every store, so storing the same number
// twice leaves a different pair. There is no tamper check: the offset only hides the number.
//
// Integer arithmetic on the two fields wraps around in the unsigned type of the same width, so
// every number, the extremes included, decodes exactly. A SafeFloat decodes with float
// rounding: a number with a fraction may come back differing in its last bits.
// A default-constructed value is 0 with offset 0 and draws nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/NumberText.h"
#include "foundation/URandom.h"

template <class N>
class SafeNumber {
  static_assert(std::is_same_v<N, int32_t> || std::is_same_v<N, int64_t> || std::is_same_v<N, float>);

 public:
  SafeNumber() = default;
  /// Explicit: every store draws from URandom::core, which a silent conversion would hide.
  explicit SafeNumber(N number) { SetValue(number); }

  N GetValue() const { return Sub(value, offset); }
  void SetValue(N number) {
    offset = static_cast<N>(URandom::core().Range(-1000, 1000));
    value = Add(number, offset);
  }
  std::string ToString() const { return NumberText::ToString(GetValue()); }

  /// True only for a masked number of the same type holding the same number.
  bool Equals(const SafeNumber& other) const { return GetValue() == other.GetValue(); }
  template <class Other>
  bool Equals(const Other&) const {
    return false;
  }

  friend SafeNumber operator+(const SafeNumber& a, const SafeNumber& b) {
    return SafeNumber(Add(a.GetValue(), b.GetValue()));
  }
  friend SafeNumber operator-(const SafeNumber& a, const SafeNumber& b) {
    return SafeNumber(Sub(a.GetValue(), b.GetValue()));
  }
  friend bool operator==(const SafeNumber& a, const SafeNumber& b) { return a.GetValue() == b.GetValue(); }
  friend bool operator<(const SafeNumber& a, const SafeNumber& b) { return a.GetValue() < b.GetValue(); }
  friend bool operator>(const SafeNumber& a, const SafeNumber& b) { return a.GetValue() > b.GetValue(); }
  friend bool operator<(const SafeNumber& a, N b) { return a.GetValue() < b; }
  friend bool operator>(const SafeNumber& a, N b) { return a.GetValue() > b; }

  // Fields in stored order; public so that tests can see the masking.
  N offset{};
  N value{};

 private:
  using Bits = typename std::conditional_t<std::is_integral_v<N>, std::make_unsigned<N>, std::type_identity<N>>::type;
  static N Add(N a, N b) { return static_cast<N>(static_cast<Bits>(a) + static_cast<Bits>(b)); }
  static N Sub(N a, N b) { return static_cast<N>(static_cast<Bits>(a) - static_cast<Bits>(b)); }
};

using SafeInt = SafeNumber<int32_t>;
using SafeLong = SafeNumber<int64_t>;
using SafeFloat = SafeNumber<float>;

template <class N>
struct std::hash<SafeNumber<N>> {
  size_t operator()(const SafeNumber<N>& n) const { return std::hash<N>{}(n.GetValue()); }
};
