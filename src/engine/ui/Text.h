#pragma once
// A text in its box: a font by name, size, colour, nine-way alignment, line spacing, wrapping, overflow
// or truncation, best fit (the largest size between min and max that fits), and rich-text tags (see
// RichText.h). Laying out happens when the mesh is built, so only when something changed.
#include <string>
#include <vector>

#include "engine/ui/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

enum class TextAlign {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
/// What happens to lines that do not fit the box's height.
enum class TextOverflow { Overflow = 0, Truncate = 1 };
STEW_ENUM_NAMES(TextAlign, {TextAlign::UpperLeft, "upperLeft"}, {TextAlign::UpperCenter, "upperCenter"},
                {TextAlign::UpperRight, "upperRight"}, {TextAlign::MiddleLeft, "middleLeft"},
                {TextAlign::MiddleCenter, "middleCenter"}, {TextAlign::MiddleRight, "middleRight"},
                {TextAlign::LowerLeft, "lowerLeft"}, {TextAlign::LowerCenter, "lowerCenter"},
                {TextAlign::LowerRight, "lowerRight"})
STEW_ENUM_NAMES(TextOverflow, {TextOverflow::Overflow, "overflow"}, {TextOverflow::Truncate, "truncate"})

class Text : public Graphic {
 public:
  const std::string& String() const { return text_; }
  void SetString(std::string s) { Change(text_, std::move(s)); }
  const std::string& Font() const { return font_; }
  void SetFont(std::string name) { Change(font_, std::move(name)); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int px) { Change(fontSize_, px); }
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign a) { Change(alignment_, a); }
  /// Multiplies the font's line height.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { Change(lineSpacing_, s); }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on) { Change(wrap_, on); }
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow o) { Change(overflow_, o); }
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool on) { Change(bestFit_, on); }
  int MinSize() const { return minSize_; }
  void SetMinSize(int px) { Change(minSize_, px); }
  int MaxSize() const { return maxSize_; }
  void SetMaxSize(int px) { Change(maxSize_, px); }
  bool RichText() const { return rich_; }
  void SetRichText(bool on) { Change(rich_, on); }

  /// The characters shown, tags removed and truncated lines left out.
  std::string ShownText() const override;
  /// Size used by the last layout (best fit changes it).
  int ShownSize() const { return shownSize_; }
  /// Lines of the last layout.
  int LineCount() const { return static_cast<int>(lineCount_); }
  /// Characters the font could not show in the last layout.
  int MissingGlyphs() const { return missing_; }
  /// Where a caret before character `index` stands (box units, middle of its line); the end for
  /// an index past the last character. Lays out first if needed.
  glm::vec2 CaretPosition(size_t index);
  float CaretHeight();

  const AtlasPage* Page() override;
  bool OnePage() override;

  template <class V>
  void Fields(V& v) {
    v("text", text_);
    v("font", font_);
    v("fontSize", fontSize_);
    v("alignment", alignment_);
    v("lineSpacing", lineSpacing_);
    v("wrap", wrap_);
    v("overflow", overflow_);
    v("bestFit", bestFit_);
    v("minSize", minSize_);
    v("maxSize", maxSize_);
    v("richText", rich_);
    if constexpr (std::is_same_v<V, JsonReader>) MarkDirty();
  }
  STEW_REFLECT(Text, Graphic)

 protected:
  void BuildMesh(std::vector<Vertex>& mesh) override;
  void AddToList(DrawList& list, const SortKey& key, const std::vector<Vertex>& world,
                 std::optional<ClipRect> clip) override;
  bool Stale() override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkDirty();
  }
  struct Placed {
    size_t index;
    float x;
    float advance;
    int pixels;
  };
  struct Line {
    std::vector<Placed> chars;
    size_t end = 0;  // index after the line's last character (its newline included)
    float width = 0, height = 0, ascent = 0;
  };
  std::vector<Line> LayOut(engine::Font& font, int size, float width) const;
  float CanvasScale() const;
  /// Glyphs are rasterised at screen size, so that scaled canvases stay sharp.
  int RasterPixels(int pixels) const;
  engine::Font& ResolveFont();

  std::string text_;
  std::string font_ = "default";
  int fontSize_ = 32;
  TextAlign alignment_ = TextAlign::UpperLeft;
  float lineSpacing_ = 1;
  bool wrap_ = true;
  TextOverflow overflow_ = TextOverflow::Overflow;
  bool bestFit_ = false;
  int minSize_ = 10, maxSize_ = 40;
  bool rich_ = true;

  std::vector<StyledChar> chars_;
  std::string shown_;
  int shownSize_ = 0;
  size_t lineCount_ = 0;
  int missing_ = 0;
  struct Run {
    const AtlasPage* page;
    size_t quads;
  };
  std::vector<Run> runs_;
  std::vector<glm::vec2> carets_;
  float caretHeight_ = 0;
  float rasterScale_ = 1;
};

}  // namespace engine
