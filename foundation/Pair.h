#pragma once
// A plain mutable pair whose halves read by name. The localisation service keeps its label
// registrations and answers language changes with it.

#include <utility>

namespace Utility {

template <class T1, class T2>
struct Pair {
  T1 First{};
  T2 Second{};

  Pair() = default;
  Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}

  friend bool operator==(const Pair&, const Pair&) = default;
};

}  // namespace Utility
