#pragma once
// Rich text: <color=#rrggbb> or <color=#rrggbbaa>, <b>, <i>, <size=N>, each closed by its </tag>, nested.
// A tag that is unknown, malformed or closes nothing open is shown as written.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct StyledChar {
  char32_t c = 0;
  std::optional<glm::vec4> colour;  // empty: the text's colour
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the text's size
};

std::vector<StyledChar> ParseRichText(std::string_view utf8);
/// The characters alone, without styling (also for plain text).
std::vector<StyledChar> PlainChars(std::string_view utf8);

}  // namespace engine
