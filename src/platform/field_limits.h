#pragma once
// How much a drink's texts hold, in the characters the program's boxes count (characters.h):
// the editor's and the main window's boxes refuse typing beyond these, and an import cuts what
// it reads to them.
namespace platform {

inline constexpr int kNameLimit = 50;
inline constexpr int kIngredientLimit = 40;
inline constexpr int kUnitLimit = 20;
inline constexpr int kRatingLimit = 20;
// The ingredient lines a drink holds.
inline constexpr int kLineLimit = 24;

} // namespace platform
