/*
 * Builds the quads for a block of text and the caret positions that go with them. BuildMesh parses
 * the string, picks a size, has LayOut break it into lines, then places glyphs from the top line
 * down. Glyphs are rasterised at screen pixels and measured back in box units, so text stays sharp
 * under canvas scaling. The queries call Mesh() before reading what the build left behind, and
 * AddToList splits the quads by atlas page.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// One wide range, so Hangul, kana and fullwidth forms count as well as ideographs.
bool IsCjk(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }

// Lines may break after a space, and on either side of a CJK character.
bool CanBreakBefore(char32_t prev, char32_t next) { return prev == U' ' || IsCjk(prev) || IsCjk(next); }

// Sideways shift per unit of height above the baseline.
constexpr float kItalicSlant = 0.2f;

}  // namespace

engine::Font& Text::ResolveFont() {
  Fonts& fonts = Engine::Current().Get<Fonts>();
  try {
    return fonts.Get(font_);
  } catch (const std::exception& e) {
    Log::Errorf("{}: {}", Path(), e.what());
    // An unusable font name is logged and replaced by the default font; if that fails too, the
    // exception reaches the caller.
    return fonts.Get("default");
  }
}

// Reads chars_ and rasterScale_, so BuildMesh must set both first. There is always at least one
// line, even for empty text.
std::vector<Text::Line> Text::LayOut(engine::Font& font, int size, float width) const {
  std::vector<Line> lines(1);
  // Sizes given in tags shrink and grow with the tried size: with a font size of 20 tried at 10, a
  // tag of 30 is laid out at 15.
  float scale = fontSize_ > 0 ? static_cast<float>(size) / static_cast<float>(fontSize_) : 1;
  auto finish = [&](Line& line) {
    line.width = 0;
    for (auto& p : line.chars) line.width = std::max(line.width, p.x + p.advance);
    // A line takes the height of its largest character; an empty one takes the base size, so blank
    // lines keep their room.
    int biggest = size;
    if (!line.chars.empty()) {
      biggest = 0;
      for (auto& p : line.chars) biggest = std::max(biggest, p.pixels);
    }
    line.height = font.LineHeight(biggest) * lineSpacing_;
    line.ascent = font.Ascent(biggest);
  };
  float x = 0;
  for (size_t i = 0; i < chars_.size(); ++i) {
    const StyledChar& c = chars_[i];
    // CR LF is one break (the CR takes no room), and so is a lone CR.
    if (c.c == U'\r' && i + 1 < chars_.size() && chars_[i + 1].c == U'\n') continue;
    if (c.c == U'\n' || c.c == U'\r') {
      lines.back().end = i + 1;
      lines.emplace_back();
      x = 0;
      continue;
    }
    int px =
        c.size > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(c.size) * scale))) : size;
    // Measured at the rasterised size, then brought back to box units: size 16 at scale 1.5 is
    // measured at 24, and an advance of 12 there becomes 8.
    float advance = font.Advance(c.c, RasterPixels(px), c.bold) / rasterScale_;
    Line* line = &lines.back();
    // A space never starts a new line but may hang past the edge. A line's first character is
    // always accepted, so a box narrower than one glyph still makes progress.
    if (wrap_ && !line->chars.empty() && x + advance > width && c.c != U' ') {
      // Break at the last opportunity in the line, or before this character when there is none.
      size_t at = line->chars.size();
      for (size_t k = line->chars.size(); k-- > 1;)
        if (CanBreakBefore(chars_[line->chars[k - 1].index].c, chars_[line->chars[k].index].c)) {
          at = k;
          break;
        }
      Line next;
      next.chars.assign(line->chars.begin() + static_cast<std::ptrdiff_t>(at), line->chars.end());
      line->chars.resize(at);
      line->end = next.chars.empty() ? i : next.chars.front().index;
      // The moved characters start again at x 0. With advances of 10 and a width of 45, "ab cd"
      // overflows at d; c moves from 30 to 0 and d follows at 10.
      float shift = next.chars.empty() ? 0 : next.chars.front().x;
      for (auto& p : next.chars) p.x -= shift;
      x = next.chars.empty() ? 0 : next.chars.back().x + next.chars.back().advance;
      lines.push_back(std::move(next));
      line = &lines.back();
    }
    line->chars.push_back({i, x, advance, px});
    x += advance;
  }
  lines.back().end = chars_.size();
  for (auto& l : lines) finish(l);
  return lines;
}

void Text::BuildMesh(std::vector<Vertex>& mesh) {
  runs_.clear();
  carets_.clear();
  missing_ = 0;
  chars_ = rich_ ? ParseRichText(text_) : PlainChars(text_);
  rasterScale_ = CanvasScale();
  engine::Font& font = ResolveFont();
  UiRect box = Box().Rect();
  glm::vec2 boxSize = box.Size();
  // Tolerance for rounding, so text exactly as large as its box still counts as fitting.
  constexpr float kSlack = 0.01f;
  auto fits = [&](const std::vector<Line>& lines) {
    float h = 0, w = 0;
    for (auto& l : lines) h += l.height, w = std::max(w, l.width);
    // Width matters only without wrapping, as wrapped lines were already broken to the box.
    return h <= boxSize.y + kSlack && (wrap_ || w <= boxSize.x + kSlack);
  };

  int size = std::max(1, fontSize_);
  std::vector<Line> lines;
  if (bestFit_) {
    int lo = std::max(1, minSize_), hi = std::max(lo, maxSize_);
    size = lo;
    // Laid out before the search, so the smallest size is what remains when nothing larger fits.
    lines = LayOut(font, lo, boxSize.x);
    while (lo < hi) {  // the largest size that fits
      // Rounds up so that lo = mid always advances. With lo 10 and hi 11, rounding down would try
      // 10 forever.
      int mid = (lo + hi + 1) / 2;
      auto tried = LayOut(font, mid, boxSize.x);
      if (fits(tried)) {
        lo = mid;
        size = mid;
        lines = std::move(tried);
      } else {
        hi = mid - 1;
      }
    }
  } else {
    lines = LayOut(font, size, boxSize.x);
  }
  if (overflow_ == TextOverflow::Truncate) {
    float h = 0;
    size_t keep = 0;
    // Drops whole lines from the first that doesn't fit, which may leave none.
    for (; keep < lines.size() && h + lines[keep].height <= boxSize.y + kSlack; ++keep)
      h += lines[keep].height;
    lines.resize(keep);
  }
  shownSize_ = size;
  lineCount_ = lines.size();

  float total = 0;
  for (auto& l : lines) total += l.height;
  // The alignment value counts along rows of three, so 4 is row 1, column 1: centred both ways.
  int row = static_cast<int>(alignment_) / 3, column = static_cast<int>(alignment_) % 3;
  float top = row == 0 ? box.max.y : row == 1 ? box.Center().y + total / 2 : box.min.y + total;
  glm::u8vec4 base = ColourBytes(colour_);
  // One slot more than there are characters, so a caret can stand after the last. For empty text
  // this starting position is the final one.
  carets_.assign(chars_.size() + 1, glm::vec2(box.min.x, top - (lines.empty() ? 0 : lines[0].height / 2)));
  caretHeight_ = lines.empty() ? font.LineHeight(size) : lines[0].height;
  size_t shownEnd = 0;
  for (const Line& line : lines) {
    float left = column == 0   ? box.min.x
                 : column == 1 ? box.Center().x - line.width / 2
                               : box.max.x - line.width;
    float baseline = top - line.ascent;
    float middle = top - line.height / 2;
    for (const Placed& p : line.chars) {
      const StyledChar& c = chars_[p.index];
      carets_[p.index] = {left + p.x, middle};
      // Also fills the slot after the character. The next placed character overwrites it, so at a
      // wrap that caret moves to the start of the new line.
      carets_[p.index + 1] = {left + p.x + p.advance, middle};
      const Glyph& g = font.Get(c.c, RasterPixels(p.pixels), c.bold);
      if (!g.found && c.c != U' ' && c.c != U'\t') ++missing_;
      // Blank characters have their carets by now but add no quad.
      if (!g.page || c.c == U' ' || c.c == U'\t' || c.c == 0x3000) continue;
      glm::vec2 offset = g.offset / rasterScale_, size = g.size / rasterScale_;
      glm::vec2 lo(left + p.x + offset.x, baseline + offset.y);
      glm::vec2 hi = lo + size;
      glm::u8vec4 colour = base;
      // A tag's colour replaces the text's but still fades with it: tag alpha 0.8 under text alpha
      // 0.5 gives 0.4.
      if (c.colour) colour = ColourBytes(*c.colour * glm::vec4(1, 1, 1, colour_.a));
      // Bottom and top edges shift separately by their height from the baseline: a glyph from -5
      // to 15 moves -1 below and +3 above.
      float slantLo = c.italic ? offset.y * kItalicSlant : 0;
      float slantHi = c.italic ? (offset.y + size.y) * kItalicSlant : 0;
      mesh.push_back({{lo.x + slantLo, lo.y, 0}, {g.uv.x, g.uv.y}, colour});
      mesh.push_back({{hi.x + slantLo, lo.y, 0}, {g.uv.z, g.uv.y}, colour});
      mesh.push_back({{hi.x + slantHi, hi.y, 0}, {g.uv.z, g.uv.w}, colour});
      mesh.push_back({{lo.x + slantHi, hi.y, 0}, {g.uv.x, g.uv.w}, colour});
      // Runs follow mesh order, so pages A, A, B, A make three runs of 2, 1 and 1 quads. AddToList
      // relies on that order.
      if (!runs_.empty() && runs_.back().page == g.page)
        ++runs_.back().quads;
      else
        runs_.push_back({g.page, 1});
    }
    shownEnd = line.end;
    top -= line.height;
  }
  if (missing_ > 0)
    Log::Warningf("{}: {} characters missing from font \"{}\"", Path(), missing_, font.Name());
  std::u32string shown;
  for (size_t i = 0; i < shownEnd && i < chars_.size(); ++i) shown.push_back(chars_[i].c);
  while (!shown.empty() && shown.back() == U'\n') shown.pop_back();
  shown_ = EncodeUtf8(shown);
}

// Screen pixels per box unit: the overlay canvas's scale and any scaling below it.
float Text::CanvasScale() const {
  Canvas* canvas = GetCanvas();
  float s = canvas ? canvas->EffectiveScale() * Object().LossyScale().x / canvas->Object().LocalScale().x : 1;
  // Also turns the infinity or NaN from a zero canvas scale into 1.
  return s > 0.05f && s < 20 ? s : 1;
}

int Text::RasterPixels(int pixels) const {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * rasterScale_)));
}

// Glyphs were rasterised for the scale of the last build, so a change beyond 0.001 makes them
// outdated.
bool Text::Stale() { return std::abs(CanvasScale() - rasterScale_) > 1e-3f; }

std::string Text::ShownText() const {
  const_cast<Text*>(this)->Mesh();
  return shown_;
}

glm::vec2 Text::CaretPosition(size_t index) {
  Mesh();
  if (carets_.empty()) return Box().Rect().min;
  // An index past the end gives the last slot.
  return carets_[std::min(index, carets_.size() - 1)];
}

float Text::CaretHeight() {
  Mesh();
  return caretHeight_;
}

const AtlasPage* Text::Page() { return runs_.empty() ? nullptr : runs_.front().page; }

// Text without quads counts as one page, as the loop never reaches front().
bool Text::OnePage() {
  for (const Run& r : runs_)
    if (r.page != runs_.front().page) return false;
  return true;
}

void Text::AddToList(DrawList& list, const SortKey& key, const std::vector<Vertex>& world,
                     std::optional<ClipRect> clip) {
  size_t total = 0;
  for (auto& r : runs_) total += r.quads;
  if (total * 4 != world.size()) {  // a mesh effect changed the quads: draw them on the first page
    Graphic::AddToList(list, key, world, clip);
    return;
  }
  // Counts quads, at four vertices each: runs of 2 and 1 take vertices 0 to 7 and 8 to 11.
  size_t at = 0;
  std::vector<Vertex> part;
  for (auto& r : runs_) {
    part.assign(world.begin() + static_cast<std::ptrdiff_t>(at * 4),
                world.begin() + static_cast<std::ptrdiff_t>((at + r.quads) * 4));
    list.AddQuads(key, r.page, part, Material(), clip);
    at += r.quads;
  }
}

}  // namespace engine
