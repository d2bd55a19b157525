#pragma once
// Fonts through FreeType, by name. Built-in names: "default" (Chinese and Latin), "bold" (its bold face)
// and "latin". Glyphs are rasterised on demand, at whole pixel sizes, into glyph pages.
//
// Glyph pages and the renderer: a GlyphPage is an AtlasPage whose pixels live in memory (RGBA, white
// with the coverage in alpha, rows from the bottom) and grow as glyphs are added. Each addition bumps
// Version(). The renderer uploads a page when it first draws it and again whenever Version() differs
// from the one it uploaded; GlyphPage::Find tells it whether a page is a glyph page.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"

namespace engine {

class GlyphPage : public AtlasPage {
 public:
  static constexpr int kSize = 1024;
  GlyphPage();
  ~GlyphPage() override;
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::uint64_t Version() const { return version_; }
  const std::uint8_t* MemoryPixels() const override { return pixels_.data(); }
  std::uint64_t MemoryVersion() const override { return version_; }
  /// The glyph page behind `page`, or null when it is a baked atlas page.
  static const GlyphPage* Find(const AtlasPage* page);

 private:
  friend class Font;
  /// Places a w x h coverage bitmap (rows top down); false when the page is full.
  bool Place(int w, int h, const std::uint8_t* rows, int pitch, glm::ivec2& at);
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
};

struct Glyph {
  bool found = false;   // the face has this character
  glm::vec2 size{0};    // bitmap size in pixels (0 for spaces)
  glm::vec2 offset{0};  // bitmap's bottom left from the pen on the baseline
  float advance = 0;
  glm::vec4 uv{0};
  const AtlasPage* page = nullptr;
};

class Font {
 public:
  Font(void* library, std::string name, const std::string& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  bool HasGlyph(char32_t c) const;
  /// Rasterises on first use. `bold` thickens the outline, unless a bold face is set.
  const Glyph& Get(char32_t c, int pixels, bool bold);
  /// The pen advance alone, without rasterising (for measuring).
  float Advance(char32_t c, int pixels, bool bold);
  /// Distance between baselines, and baseline to the top of the line, at `pixels`.
  float LineHeight(int pixels) const;
  float Ascent(int pixels) const;
  void SetBoldFace(Font* bold) { boldFace_ = bold; }

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::string name_;
  Font* boldFace_ = nullptr;
  std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
  std::map<std::tuple<char32_t, int, bool>, float> advances_;
  std::vector<std::shared_ptr<GlyphPage>> pages_;
};

class Fonts : public Module {
 public:
  explicit Fonts(Engine&);
  ~Fonts() override;
  /// Loads on first use; throws std::runtime_error for an unknown name or an unreadable file.
  Font& Get(const std::string& name);
  /// Names another face file (before its first use).
  void Register(const std::string& name, const std::string& file);

 private:
  void* library_ = nullptr;
  std::unordered_map<std::string, std::string> files_;
  std::unordered_map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
