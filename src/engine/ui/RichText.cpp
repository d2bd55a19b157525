/*
 * Turns marked-up text into one styled record per visible character. The text is decoded to code
 * points, then scanned left to right with a stack of open tags; a tag that applies changes the
 * stack and emits nothing, while other characters are emitted with the style the stack gives at
 * that point. Tags fail by returning false or nullopt, which leaves the stack untouched and the
 * text literal.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <string>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

enum class Kind { Colour, Bold, Italic, Size };

struct Open {
  Kind kind;
  glm::vec4 colour{1};
  int size = 0;
};

// Takes two hex digits per channel, skipping the leading #. Six digits leave alpha at 1: #ff8000
// gives bytes 255, 128, 0 and so about (1, 0.502, 0, 1).
std::optional<glm::vec4> ParseColour(std::u32string_view v) {
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != U'#') return std::nullopt;
  glm::vec4 out(1);
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    int byte = 0;
    for (size_t k = 1; k <= 2; ++k) {
      char32_t h = v[i + k];
      int d = h >= U'0' && h <= U'9'   ? static_cast<int>(h - U'0')
              : h >= U'a' && h <= U'f' ? static_cast<int>(h - U'a' + 10)
              : h >= U'A' && h <= U'F' ? static_cast<int>(h - U'A' + 10)
                                       : -1;
      if (d < 0) return std::nullopt;
      byte = byte * 16 + d;
    }
    out[static_cast<glm::length_t>(i / 2)] = static_cast<float>(byte) / 255.0f;
  }
  return out;
}

// Accepts 1 to 1000, digits only. Empty input and numbers too large for an int both come back from
// from_chars as errors, so they are refused too.
std::optional<int> ParseSize(std::u32string_view v) {
  std::string ascii;
  for (char32_t c : v) {
    if (c < U'0' || c > U'9') return std::nullopt;
    ascii += static_cast<char>(c);
  }
  int n = 0;
  auto [p, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), n);
  if (ec != std::errc() || p != ascii.data() + ascii.size() || n <= 0 || n > 1000) return std::nullopt;
  return n;
}

// Reads the tag in `tag` (without brackets); true when it was understood and applied.
bool ApplyTag(std::u32string_view tag, std::vector<Open>& stack) {
  bool closing = !tag.empty() && tag[0] == U'/';
  if (closing) tag.remove_prefix(1);
  std::u32string_view name = tag, value;
  if (auto eq = tag.find(U'='); eq != std::u32string_view::npos) {
    name = tag.substr(0, eq);
    value = tag.substr(eq + 1);
  }
  Kind kind;
  if (name == U"color")
    kind = Kind::Colour;
  else if (name == U"b")
    kind = Kind::Bold;
  else if (name == U"i")
    kind = Kind::Italic;
  else if (name == U"size")
    kind = Kind::Size;
  else
    return false;
  if (closing) {
    if (!value.empty()) return false;
    // Searches from the innermost tag outwards and removes just that entry, so tags may overlap:
    // in <b><i>x</b>y, x is bold italic and y stays italic.
    for (size_t i = stack.size(); i-- > 0;)
      if (stack[i].kind == kind) {
        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return false;
  }
  Open open{kind};
  if (kind == Kind::Colour) {
    auto c = ParseColour(value);
    if (!c) return false;
    open.colour = *c;
  } else if (kind == Kind::Size) {
    auto s = ParseSize(value);
    if (!s) return false;
    open.size = *s;
  } else if (!value.empty()) {
    return false;
  }
  stack.push_back(open);
  return true;
}

// Applies the stack from the outermost tag to the innermost, so an inner colour or size replaces
// an outer one.
StyledChar Styled(char32_t c, const std::vector<Open>& stack) {
  StyledChar s{c};
  for (const Open& o : stack) switch (o.kind) {
      case Kind::Colour:
        s.colour = o.colour;
        break;
      case Kind::Bold:
        s.bold = true;
        break;
      case Kind::Italic:
        s.italic = true;
        break;
      case Kind::Size:
        s.size = o.size;
        break;
    }
  return s;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  std::vector<StyledChar> out;
  std::vector<Open> stack;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'<') {
      // When the tag is refused only the < is emitted and scanning resumes right after it. In
      // <x<b> the first try reads "x<b" and fails, then <b> is still found and applied.
      size_t close = text.find(U'>', i + 1);
      if (close != std::u32string::npos &&
          ApplyTag(std::u32string_view(text).substr(i + 1, close - i - 1), stack)) {
        i = close;
        continue;
      }
    }
    out.push_back(Styled(text[i], stack));
  }
  return out;
}

std::vector<StyledChar> PlainChars(std::string_view utf8) {
  std::vector<StyledChar> out;
  for (char32_t c : DecodeUtf8(utf8)) out.push_back(StyledChar{c});
  return out;
}

}  // namespace engine
