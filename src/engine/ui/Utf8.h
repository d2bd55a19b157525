#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, one per byte.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);
/// Removes the last code point; false when `utf8` is empty.
bool PopLastCodepoint(std::string& utf8);

}  // namespace engine
