#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform::Utf8 {

// Code points of a UTF-8 text; malformed bytes read as U+FFFD, one byte each.
std::u32string Decode(std::string_view text);
// The code point at index, advancing index past it.
char32_t Next(std::string_view text, size_t& index);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t code);

}  // namespace VMR::Platform::Utf8
