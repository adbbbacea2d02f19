/*
 * Gives six text styles fixed integer values, numbered from zero.
 */
#pragma once

namespace VMR::Core::Utils::Extensions {

enum class RichTag : int { Bold = 0, Italic = 1, Underlined = 2, Crossed = 3, Marked = 4, Color = 5 };

}  // namespace VMR::Core::Utils::Extensions
