/*
 * Keeps the list of eases, their evaluator and their names together. A new ease needs an
 * enumerator, a case in Evaluate and a pair in EnumNames; without the case it runs as linear.
 */
#pragma once
// Easing functions: progress in 0..1 to eased progress (0 at 0, 1 at 1; Back and Elastic
// overshoot in between).

#include <array>
#include <utility>

// In forms have their shape at the start, Out forms mirror it to the end, and InOut forms join
// both at half size.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The input is not clamped for the plain powers: InQuad at 2 returns 4, so callers keep t in 0..1.
float Evaluate(Ease ease, float t);

// The argument only selects the overload by type. The array's size is deduced, so a forgotten pair
// still compiles.
constexpr auto EnumNames(Ease) {
  using E = Ease;
  return std::array{
      std::pair{E::Linear, "Linear"},       std::pair{E::InQuad, "InQuad"},         std::pair{E::OutQuad, "OutQuad"},
      std::pair{E::InOutQuad, "InOutQuad"}, std::pair{E::InCubic, "InCubic"},       std::pair{E::OutCubic, "OutCubic"},
      std::pair{E::InOutCubic, "InOutCubic"}, std::pair{E::InQuart, "InQuart"},     std::pair{E::OutQuart, "OutQuart"},
      std::pair{E::InOutQuart, "InOutQuart"}, std::pair{E::InSine, "InSine"},       std::pair{E::OutSine, "OutSine"},
      std::pair{E::InOutSine, "InOutSine"}, std::pair{E::InExpo, "InExpo"},         std::pair{E::OutExpo, "OutExpo"},
      std::pair{E::InOutExpo, "InOutExpo"}, std::pair{E::InCirc, "InCirc"},         std::pair{E::OutCirc, "OutCirc"},
      std::pair{E::InOutCirc, "InOutCirc"}, std::pair{E::InBack, "InBack"},         std::pair{E::OutBack, "OutBack"},
      std::pair{E::InOutBack, "InOutBack"}, std::pair{E::InElastic, "InElastic"},   std::pair{E::OutElastic, "OutElastic"},
      std::pair{E::InOutElastic, "InOutElastic"}, std::pair{E::InBounce, "InBounce"}, std::pair{E::OutBounce, "OutBounce"},
      std::pair{E::InOutBounce, "InOutBounce"}};
}
