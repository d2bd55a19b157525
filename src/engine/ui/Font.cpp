/*
 * Loads font faces through FreeType and turns characters into glyphs packed on in-memory pages.
 * Fonts owns the library and opens each named face on first use; each Font caches its glyphs by
 * character, pixel size and boldness, and fills its newest GlyphPage until a bitmap no longer
 * fits, then adds another. Live pages are also kept in one mutex-guarded list, so a plain atlas
 * page pointer can be recognised as a glyph page. Faces must be closed before the library.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {
// Guards both the page list and nextPageId.
std::mutex pagesMutex;
std::vector<const GlyphPage*>& LivePages() {
  static std::vector<const GlyphPage*> pages;
  return pages;
}
int nextPageId = 1 << 20;  // clear of baked atlas page ids
}  // namespace

// ---- GlyphPage

GlyphPage::GlyphPage() {
  size = {kSize, kSize};
  pixels_.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
  // Colour is set to white once, with alpha at 0; Place later writes alpha alone.
  for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
  std::lock_guard lock(pagesMutex);
  id = nextPageId++;
  LivePages().push_back(this);
}

GlyphPage::~GlyphPage() {
  std::lock_guard lock(pagesMutex);
  std::erase(LivePages(), this);
}

// Compares addresses only and never reads through `page`.
const GlyphPage* GlyphPage::Find(const AtlasPage* page) {
  std::lock_guard lock(pagesMutex);
  for (const GlyphPage* p : LivePages())
    if (p == page) return p;
  return nullptr;
}

// Packs bitmaps left to right on shelves, with one empty pixel between neighbours and at the page
// edge. On a fresh page a 20 x 30 bitmap lands at (1, 1), the next one starts at x 22, and the
// next shelf at y 32, below the tallest bitmap so far.
bool GlyphPage::Place(int w, int h, const std::uint8_t* rows, int pitch, glm::ivec2& at) {
  if (w + 2 > kSize || h + 2 > kSize) return false;
  if (shelfX_ + w + 1 > kSize) {
    shelfY_ += shelfH_ + 1;
    shelfX_ = 1;
    shelfH_ = 0;
  }
  if (shelfY_ + h + 1 > kSize) return false;
  at = {shelfX_, shelfY_};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Bitmap rows run top down; page rows run bottom up like texture coordinates.
      int py = shelfY_ + (h - 1 - y);
      pixels_[(static_cast<size_t>(py) * kSize + static_cast<size_t>(shelfX_ + x)) * 4 + 3] =
          rows[y * pitch + x];
    }
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h);
  // Tells the renderer that its uploaded copy is out of date.
  ++version_;
  return true;
}

// ---- Font

struct Font::Face {
  FT_Face face = nullptr;
  int pixels = 0;
  // A face holds one current size shared by all its glyph loads, so each load must set its size
  // first. The last size is remembered to skip repeated calls.
  void SetSize(int px) {
    if (px == pixels) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    pixels = px;
  }
};

Font::Font(void* library, std::string name, const std::string& file)
    : face_(std::make_unique<Face>()), name_(std::move(name)) {
  if (FT_New_Face(static_cast<FT_Library>(library), file.c_str(), 0, &face_->face) != 0)
    throw std::runtime_error("cannot read the font file " + file);
}

Font::~Font() {
  if (face_->face) FT_Done_Face(face_->face);
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(face_->face, c) != 0; }

// Scales from font units: a face with height 1200 and 1000 units per em gives 24 at 20 pixels.
float Font::LineHeight(int pixels) const {
  const FT_Face f = face_->face;
  return static_cast<float>(f->height) * static_cast<float>(pixels) / static_cast<float>(f->units_per_EM);
}

float Font::Ascent(int pixels) const {
  const FT_Face f = face_->face;
  return static_cast<float>(f->ascender) * static_cast<float>(pixels) / static_cast<float>(f->units_per_EM);
}

// The returned reference stays valid as more glyphs are added, since map entries do not move. A
// character the face lacks has index 0, so it gets the face's missing-glyph shape with `found`
// false.
const Glyph& Font::Get(char32_t c, int pixels, bool bold) {
  if (bold && boldFace_) return boldFace_->Get(c, pixels, false);
  auto key = std::tuple(c, pixels, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  FT_Face f = face_->face;
  FT_UInt index = FT_Get_Char_Index(f, c);
  g.found = index != 0;
  face_->SetSize(pixels);
  if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = f->glyph;
    // The strength is in 64ths of a pixel: at 24 pixels it is 48, or 0.75 pixel, and the advance
    // below grows by the same 24 / 32 = 0.75.
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, pixels * 2);
    g.advance = static_cast<float>(slot->advance.x) / 64.0f + (bold ? static_cast<float>(pixels) / 32 : 0);
    // Blank characters such as spaces stop here, with an advance but no page and zero size.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.width > 0 &&
        slot->bitmap.rows > 0) {
      const FT_Bitmap& bm = slot->bitmap;
      int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
      glm::ivec2 at;
      if (pages_.empty() || !pages_.back()->Place(w, h, bm.buffer, bm.pitch, at)) {
        pages_.push_back(std::make_shared<GlyphPage>());
        pages_.back()->Place(w, h, bm.buffer, bm.pitch, at);
      }
      float k = 1.0f / GlyphPage::kSize;
      g.page = pages_.back().get();
      g.size = {w, h};
      // The bottom edge relative to the baseline: a top of 12 and a height of 16 give -4, a
      // descender.
      g.offset = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h)};
      g.uv = {at.x * k, at.y * k, (at.x + w) * k, (at.y + h) * k};
    }
  }
  return glyphs_.emplace(key, g).first->second;
}

// Must use the same formula as Get, or measured text would differ from drawn text. A glyph already
// rasterised answers first, then the advance cache; a failed load is cached as 0.
float Font::Advance(char32_t c, int pixels, bool bold) {
  if (bold && boldFace_) return boldFace_->Advance(c, pixels, false);
  auto key = std::tuple(c, pixels, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  FT_Face f = face_->face;
  face_->SetSize(pixels);
  float advance = 0;
  if (FT_Load_Glyph(f, FT_Get_Char_Index(f, c), FT_LOAD_DEFAULT) == 0)
    advance = static_cast<float>(f->glyph->advance.x) / 64.0f + (bold ? static_cast<float>(pixels) / 32 : 0);
  return advances_.emplace(key, advance).first->second;
}

// ---- Fonts

Fonts::Fonts(Engine&) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType failed to start");
  library_ = lib;
  // Only paths are stored here; a file is opened when Get first asks for its name.
  const std::string dir = "/usr/share/fonts/truetype/";
  files_["default"] = dir + "lxgw-wenkai/LXGWWenKai-Regular.ttf";
  files_["bold"] = dir + "lxgw-wenkai/LXGWWenKai-Bold.ttf";
  files_["latin"] = dir + "dejavu/DejaVuSans.ttf";
}

Fonts::~Fonts() {
  // Each Font closes its face as it is destroyed, which needs the library still running.
  fonts_.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// A font already loaded keeps its old file, because Get looks among loaded fonts first. Loading
// "default" also loads "bold", so a new "bold" must be registered before either is used.
void Fonts::Register(const std::string& name, const std::string& file) { files_[name] = file; }

Font& Fonts::Get(const std::string& name) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return *it->second;
  auto file = files_.find(name);
  if (file == files_.end()) throw std::runtime_error("no font called \"" + name + "\"");
  auto font = std::make_unique<Font>(library_, name, file->second);
  // Stays valid while the nested Get adds to the map, because the Font itself lives on the heap.
  Font& ref = *font;
  fonts_.emplace(name, std::move(font));
  if (name == "default") ref.SetBoldFace(&Get("bold"));
  return ref;
}

}  // namespace engine
