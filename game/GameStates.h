#pragma once
#include <array>
#include <utility>

/// Where the current level is: play time counts only InGame.
enum class GameStates { BeforeGame = 0, InGame = 1, AfterGame = 2 };
constexpr auto EnumNames(GameStates) {
  return std::array{std::pair{GameStates::BeforeGame, "BeforeGame"}, std::pair{GameStates::InGame, "InGame"},
                    std::pair{GameStates::AfterGame, "AfterGame"}};
}
