/*
 * Turns a folder of SVG drawings into atlas pages and a JSON index of the frames on them. Each
 * drawing gives one frame, or, with a clips file beside it, a figure with recoloured variants and
 * a frame for each pose. Recolouring and posing edit the SVG text, and librsvg and cairo draw the
 * result afterwards. BakeAtlas gathers all frames, checks their names, renders and packs them,
 * copies them to pages and writes the files last. Faults are thrown as BakeError naming the place
 * in the content.
 */
#include "Art.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iostream>
#include <set>

#include <fmt/format.h>

#include "BakeError.h"
#include "Files.h"
#include "Packer.h"

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Owns one reference to a parsed drawing. Copying is deleted because two owners would release the
// same reference. When parsing fails the constructor throws, so the destructor never runs on a
// null handle.
struct Handle {
  RsvgHandle* handle = nullptr;
  Handle(const std::string& svg, const std::string& name) {
    GError* error = nullptr;
    handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
      std::string message = error ? error->message : "unreadable SVG";
      if (error) g_error_free(error);
      throw BakeError(fmt::format("{}: {}", name, message));
    }
  }
  ~Handle() { g_object_unref(handle); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

// Prefers the size in pixels and falls back on the viewBox: a drawing with only viewBox="0 0 40
// 30" measures 40 by 30. A drawing with neither is refused, so callers can count on both sides
// being above zero.
SvgSize Measure(RsvgHandle* handle, const std::string& name) {
  gdouble w = 0, h = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) return {w, h};
  gboolean hasW = false, hasH = false, hasBox = false;
  RsvgLength lw, lh;
  RsvgRectangle box;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
  if (hasBox && box.width > 0 && box.height > 0) return {box.width, box.height};
  throw BakeError(fmt::format("{}: the drawing has no size (give it width and height in px)", name));
}

// Rounds up so that no part of a drawing is cut off. The small subtraction absorbs floating-point
// noise: 100 * 1.1 comes out slightly above 110 and would otherwise become 111. A side is never
// less than one pixel.
int PixelSide(double units, double scale) {
  return std::max(1, static_cast<int>(std::ceil(units * scale - 1e-6)));
}

// --- a small XML scanner: enough to find the root's children and their extents -------------------------

struct TopElement {
  std::string name;
  std::string id;
  std::size_t begin = 0;  // the '<' of its start tag
  std::size_t end = 0;    // one past the '>' of its end tag
};

// Returns the position just after token, and throws when it is missing, so the scanner never goes
// on from npos.
std::size_t SkipPast(const std::string& s, std::size_t from, const char* token) {
  std::size_t at = s.find(token, from);
  if (at == std::string::npos) throw BakeError(fmt::format("unterminated '{}'", token));
  return at + std::strlen(token);
}

// depth counts the open elements, so the root's children are those that start at depth 1. In
// <svg><g id="a"><path/></g></svg>, svg raises it to 1, g is recorded and raises it to 2, path is
// passed over, and </g> brings it back to 1 and fills in g's end. Only the balance of tags is
// checked, not whether their names match.
std::vector<TopElement> TopLevelElements(const std::string& s) {
  std::vector<TopElement> out;
  int depth = 0;
  std::size_t pos = 0;
  while ((pos = s.find('<', pos)) != std::string::npos) {
    // Comments and CDATA may contain '<' that starts no tag, so they are skipped whole. Both begin
    // with "<!" and must be tested before the general case for it.
    if (s.compare(pos, 4, "<!--") == 0) {
      pos = SkipPast(s, pos, "-->");
    } else if (s.compare(pos, 9, "<![CDATA[") == 0) {
      pos = SkipPast(s, pos, "]]>");
    } else if (s.compare(pos, 2, "<?") == 0) {
      pos = SkipPast(s, pos, "?>");
    } else if (s.compare(pos, 2, "<!") == 0) {
      // A DOCTYPE with an internal subset has '>' inside its brackets, so the scan first goes past
      // the ']'. With no '[' at all, find gives npos, the largest value, and the test is false.
      std::size_t close = s.find('[', pos) < s.find('>', pos) ? SkipPast(s, pos, "]") : pos;
      pos = SkipPast(s, close, ">");
    } else if (s.compare(pos, 2, "</") == 0) {
      pos = SkipPast(s, pos, ">");
      --depth;
      // Back at depth 1, the element just closed is the last one recorded, since deeper ones are
      // not stored.
      if (depth == 1 && !out.empty()) out.back().end = pos;
      if (depth < 0) throw BakeError("unbalanced end tag");
    } else {
      std::size_t begin = pos;
      std::size_t i = pos + 1;
      while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '>' && s[i] != '/')
        ++i;
      TopElement element{s.substr(pos + 1, i - pos - 1), "", begin, 0};
      bool selfClosing = false;
      // Attributes: name="value" or name='value'.
      while (i < s.size() && s[i] != '>') {
        // Only a slash at the end of the tag counts: an attribute that follows clears the flag
        // again.
        if (s[i] == '/') {
          selfClosing = true;
          ++i;
          continue;
        }
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
          ++i;
          continue;
        }
        std::size_t nameStart = i;
        while (i < s.size() && s[i] != '=' && s[i] != '>' && !std::isspace(static_cast<unsigned char>(s[i])))
          ++i;
        std::string attr = s.substr(nameStart, i - nameStart);
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i < s.size() && s[i] == '=') {
          ++i;
          while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
          if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
            // Looks for the same quote that opened the value, so a '>' or '/' inside it does not
            // end the tag.
            char quote = s[i];
            std::size_t close = s.find(quote, i + 1);
            if (close == std::string::npos) throw BakeError("unterminated attribute");
            if (attr == "id") element.id = s.substr(i + 1, close - i - 1);
            i = close + 1;
          }
        }
        selfClosing = false;
      }
      if (i >= s.size()) throw BakeError("unterminated tag");
      pos = i + 1;
      // end stays 0 until the matching end tag is met. The balance check at the bottom ensures
      // that this has happened before the list is returned.
      if (depth == 1) {
        if (selfClosing) element.end = pos;
        out.push_back(element);
      }
      if (!selfClosing) ++depth;
    }
  }
  if (depth != 0) throw BakeError("unclosed element");
  return out;
}

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which bytes outside ASCII
  // can have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Accepts only the seven-character form; a short colour such as #fff is refused.
bool IsHexColour(const std::string& s) {
  return s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c));
         });
}

std::pair<double, double> Pair(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
    throw BakeError(fmt::format("{}: expected [x, y]", where));
  }
  return {j[0].get<double>(), j[1].get<double>()};
}

}  // namespace

SvgSize MeasureSvg(const std::string& svg, const std::string& name) {
  Handle h(svg, name);
  return Measure(h.handle, name);
}

// Draws on a transparent surface whose sides are rounded up, while the viewport keeps the exact
// size. A drawing 10.5 wide at scale 1 gets 11 pixels but is not stretched to fill them.
Image RenderSvg(const std::string& svg, double scale, const std::string& name) {
  Handle h(svg, name);
  SvgSize size = Measure(h.handle, name);
  int w = PixelSide(size.width, scale);
  int hgt = PixelSide(size.height, scale);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, hgt);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, size.width * scale, size.height * scale};
  GError* error = nullptr;
  bool ok = rsvg_handle_render_document(h.handle, cr, &viewport, &error);
  cairo_destroy(cr);
  // Cairo asks for a flush before its pixels are read directly.
  cairo_surface_flush(surface);
  std::string message;
  if (!ok) {
    message = error ? error->message : "cannot draw";
    if (error) g_error_free(error);
  }
  Image image;
  // The pixel data belongs to the surface, so it is converted before the surface is destroyed. The
  // error is thrown only after that, so the surface is released on both paths.
  if (ok) {
    image = FromPremultipliedArgb(cairo_image_surface_get_data(surface), w, hgt,
                                  cairo_image_surface_get_stride(surface));
  }
  cairo_surface_destroy(surface);
  if (!ok) throw BakeError(fmt::format("{}: {}", name, message));
  return image;
}

// A piece is a <g> with an id directly under the root, the same rule PoseSvg uses to decide what
// can be moved. Groups further down belong to the piece around them.
std::vector<std::string> FigurePieces(const std::string& svg) {
  std::vector<std::string> pieces;
  for (const TopElement& e : TopLevelElements(svg)) {
    if (e.name == "g" && !e.id.empty()) pieces.push_back(e.id);
  }
  return pieces;
}

// Wraps each named piece in a new <g> that carries the move. The piece's own tag is left alone, so
// a transform it already has still applies inside the wrapper.
std::string PoseSvg(const std::string& svg, const Pose& pose, const std::string& name) {
  std::vector<TopElement> elements;
  try {
    elements = TopLevelElements(svg);
  } catch (const BakeError& e) {
    throw BakeError(fmt::format("{}: {}", name, e.what()));
  }
  std::set<std::string> found;
  // Edits are gathered as offsets into the unchanged svg, the text that e.begin and e.end were
  // measured in.
  std::vector<std::pair<std::size_t, std::string>> inserts;
  for (const TopElement& e : elements) {
    if (e.name != "g" || e.id.empty()) continue;
    auto it = pose.find(e.id);
    if (it == pose.end()) continue;
    found.insert(e.id);
    const PieceMove& m = it->second;
    // SVG applies the list from right to left: the pivot goes to the origin, the piece is scaled
    // and rotated there, then it is put back and moved. With a pivot of (10, 20) and no
    // translation, the point (10, 20) stays in place whatever the rotation.
    std::string wrap = fmt::format(
        "<g transform=\"translate({} {}) translate({} {}) rotate({}) scale({} {}) translate({} {})\"",
        m.translateX, m.translateY, m.pivotX, m.pivotY, m.rotate, m.scaleX, m.scaleY, -m.pivotX, -m.pivotY);
    if (m.opacity != 1) wrap += fmt::format(" opacity=\"{}\"", m.opacity);
    wrap += ">";
    inserts.emplace_back(e.begin, wrap);
    inserts.emplace_back(e.end, "</g>");
  }
  for (const auto& [piece, move] : pose) {
    // A pose for a piece the drawing lacks would otherwise change nothing without a word.
    if (!found.count(piece)) throw BakeError(fmt::format("{}: the drawing has no piece '{}'", name, piece));
  }
  std::string out = svg;
  std::sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [at, text] : inserts) out.insert(at, text);
  return out;
}

// Matches colours in any letter case and writes the replacement as given. The text is read once
// and replacements are not read again, so a map from red to blue and from blue to red swaps the
// two.
std::string RecolourSvg(const std::string& svg, const std::map<std::string, std::string>& colours) {
  std::map<std::string, std::string> lowered;
  for (const auto& [from, to] : colours) lowered[Lower(from)] = to;
  std::string out;
  out.reserve(svg.size());
  for (std::size_t i = 0; i < svg.size();) {
    if (svg[i] == '#' && i + 7 <= svg.size()) {
      std::string candidate = Lower(svg.substr(i, 7));
      // Seven characters followed by another hex digit are part of a longer value, such as
      // #ff000080, and are left as they are.
      bool longer = i + 7 < svg.size() && std::isxdigit(static_cast<unsigned char>(svg[i + 7]));
      auto it = lowered.find(candidate);
      if (!longer && IsHexColour(candidate) && it != lowered.end()) {
        out += it->second;
        i += 7;
        continue;
      }
    }
    out.push_back(svg[i++]);
  }
  return out;
}

// Keys that are left out keep the defaults of PieceMove. Unknown keys are refused, so a
// misspelling cannot pass as a pose that does nothing.
Pose ParsePose(const json& j, const std::string& where) {
  if (!j.is_object()) throw BakeError(fmt::format("{}: a pose is an object of pieces", where));
  Pose pose;
  for (const auto& [piece, entry] : j.items()) {
    std::string at = fmt::format("{}, piece '{}'", where, piece);
    if (!entry.is_object()) throw BakeError(fmt::format("{}: expected an object", at));
    PieceMove m;
    for (const auto& [key, value] : entry.items()) {
      if (key == "translate") {
        std::tie(m.translateX, m.translateY) = Pair(value, at + ", translate");
      } else if (key == "pivot") {
        std::tie(m.pivotX, m.pivotY) = Pair(value, at + ", pivot");
      } else if (key == "rotate" && value.is_number()) {
        m.rotate = value.get<double>();
      } else if (key == "opacity" && value.is_number()) {
        m.opacity = value.get<double>();
      } else if (key == "scale" && value.is_number()) {
        // A single number scales both axes; any other value must be an [x, y] pair, or Pair
        // throws.
        m.scaleX = m.scaleY = value.get<double>();
      } else if (key == "scale") {
        std::tie(m.scaleX, m.scaleY) = Pair(value, at + ", scale");
      } else {
        throw BakeError(fmt::format("{}: unknown or malformed '{}'", at, key));
      }
    }
    pose[piece] = m;
  }
  return pose;
}

namespace {

struct FrameSource {
  std::string name;      // frame name inside the atlas
  std::string settings;  // the atlas.json "sprites" key that also applies (the figure's name), or empty
  std::string svg;
  std::string where;  // for messages
};

// Border and ppu are held here as the content gives them, at scale 1; BakeAtlas multiplies them by
// the scale each frame was drawn at.
struct FrameSettings {
  double pivot[2] = {0.5, 0.5};
  double border[4] = {0, 0, 0, 0};
  double ppu = 1;
};

// Starts from the defaults each time, so an entry stands alone and is not merged with another.
FrameSettings ReadSettings(const json& entry, const std::string& where) {
  FrameSettings s;
  if (!entry.is_object()) throw BakeError(fmt::format("{}: expected an object", where));
  for (const auto& [key, value] : entry.items()) {
    if (key == "pivot") {
      std::tie(s.pivot[0], s.pivot[1]) = Pair(value, where + ", pivot");
    } else if (key == "border" && value.is_array() && value.size() == 4) {
      for (int i = 0; i < 4; ++i) {
        if (!value[i].is_number()) throw BakeError(fmt::format("{}: border takes four numbers", where));
        s.border[i] = value[i].get<double>();
      }
    } else if (key == "ppu" && value.is_number() && value.get<double>() > 0) {
      s.ppu = value.get<double>();
    } else {
      throw BakeError(fmt::format("{}: unknown or malformed '{}'", where, key));
    }
  }
  return s;
}

// Appends the frames of one figure. A drawing "cat" with a clip "walk" of two poses gives cat,
// catwalk_0 and catwalk_1, and a recolour "tabby" adds tabby, tabbywalk_0 and tabbywalk_1. Name
// clashes are left for BakeAtlas, which sees all the frames.
void AddFigure(const std::string& stem, const std::string& svg, const fs::path& clipsFile,
               std::vector<FrameSource>& frames) {
  json clips = ParseJsonFile(clipsFile);
  std::string where = clipsFile.string();
  if (!clips.is_object()) throw BakeError(fmt::format("{}: expected an object", where));
  for (const auto& [key, value] : clips.items()) {
    if (key != "clips" && key != "recolours")
      throw BakeError(fmt::format("{}: unknown key '{}'", where, key));
  }
  // Each figure (the drawing and each recolour) gives its rest frame and one frame per pose of each clip.
  std::vector<std::pair<std::string, std::string>> figures{{stem, svg}};
  if (clips.contains("recolours")) {
    if (!clips["recolours"].is_object()) throw BakeError(fmt::format("{}: recolours is an object", where));
    for (const auto& [name, map] : clips["recolours"].items()) {
      std::map<std::string, std::string> colours;
      if (!map.is_object()) throw BakeError(fmt::format("{}: recolour '{}' maps colours", where, name));
      for (const auto& [from, to] : map.items()) {
        if (!IsHexColour(from) || !to.is_string() || !IsHexColour(to.get<std::string>())) {
          throw BakeError(fmt::format("{}: recolour '{}': colours are written #rrggbb", where, name));
        }
        colours[from] = to.get<std::string>();
      }
      figures.emplace_back(name, RecolourSvg(svg, colours));
    }
  }
  // A named object, because table below is a reference and needs something that outlives the
  // expression.
  const json noClips = json::object();
  const json& table = clips.contains("clips") ? clips["clips"] : noClips;
  if (!table.is_object()) throw BakeError(fmt::format("{}: clips is an object", where));
  for (const auto& [figure, drawing] : figures) {
    // The settings key is the drawing's stem even for a recolour, so one "sprites" entry can serve
    // the whole figure.
    frames.push_back({figure, stem, drawing, where});
    for (const auto& [clip, poses] : table.items()) {
      if (!poses.is_array() || poses.empty()) {
        throw BakeError(fmt::format("{}: clip '{}' is a non-empty list of poses", where, clip));
      }
      for (std::size_t i = 0; i < poses.size(); ++i) {
        std::string at = fmt::format("{}: clip '{}' pose {}", where, clip, i);
        frames.push_back({fmt::format("{}{}_{}", figure, clip, i), stem,
                          PoseSvg(drawing, ParsePose(poses[i], at), at), at});
      }
    }
  }
}

struct Rendered {
  Image image;
  double scale = 1;  // the scale it was drawn at
};

// Repeats the frame's outermost pixels one step outwards, so that filtering at its edge does not
// blend in empty page. A frame at x = 1 that is 10 wide also fills columns 0 and 11, which must be
// free.
void Extrude(Image& page, int x, int y, int w, int h) {
  auto copy = [&](int fx, int fy, int tx, int ty) { std::memcpy(page.At(tx, ty), page.At(fx, fy), 4); };
  for (int i = 0; i < w; ++i) {
    copy(x + i, y, x + i, y - 1);
    copy(x + i, y + h - 1, x + i, y + h);
  }
  // Runs from -1 to h so that the corners are filled too; the clamp takes them from the nearest
  // row of the frame.
  for (int j = -1; j <= h; ++j) {
    int fy = std::clamp(y + j, y, y + h - 1);
    copy(x, fy, x - 1, y + j);
    copy(x + w - 1, fy, x + w, y + j);
  }
}

}  // namespace

// Returns the names of the files written, relative to outDir, the index last. All checks,
// rendering and packing come before the first write, so a fault in the content leaves outDir
// untouched.
std::vector<std::string> BakeAtlas(const fs::path& folder, const fs::path& outDir) {
  const std::string atlas = folder.filename().string();
  json config = json::object();
  fs::path configFile = folder / "atlas.json";
  if (fs::exists(configFile)) config = ParseJsonFile(configFile);
  const std::string configWhere = configFile.string();
  if (!config.is_object()) throw BakeError(fmt::format("{}: expected an object", configWhere));
  double scale = 1;
  int padding = 2;
  json sprites = json::object();
  for (const auto& [key, value] : config.items()) {
    if (key == "scale" && value.is_number() && value.get<double>() > 0) {
      scale = value.get<double>();
    } else if (key == "padding" && value.is_number_integer() && value.get<int>() >= 0) {
      padding = value.get<int>();
    } else if (key == "sprites" && value.is_object()) {
      sprites = value;
    } else {
      throw BakeError(fmt::format("{}: unknown or malformed '{}'", configWhere, key));
    }
  }

  std::vector<FrameSource> sources;
  std::set<std::string> stems;
  for (const fs::path& file : SortedFiles(folder, ".svg")) {
    std::string stem = file.stem().string();
    stems.insert(stem);
    std::string svg = ReadFile(file);
    fs::path clips = folder / (stem + ".clips.json");
    if (fs::exists(clips)) {
      AddFigure(stem, svg, clips, sources);
    } else {
      // The settings key is empty because a plain drawing has no figure; its entry is looked up by
      // frame name alone.
      sources.push_back({stem, "", svg, file.string()});
    }
  }
  for (const fs::path& file : SortedFiles(folder, ".json")) {
    std::string name = file.filename().string();
    const std::string suffix = ".clips.json";
    if (name == "atlas.json") continue;
    // "cat.clips.json" is accepted only when cat.svg exists. Other JSON files are errors, so clips
    // with a misspelt name are not silently ignored.
    if (name.size() > suffix.size() && name.ends_with(suffix) &&
        stems.count(name.substr(0, name.size() - suffix.size()))) {
      continue;
    }
    throw BakeError(
        fmt::format("{}: neither atlas.json nor the clips of a drawing beside it", file.string()));
  }
  if (sources.empty()) throw BakeError(fmt::format("{}: the atlas has no drawings", folder.string()));

  std::set<std::string> names;
  for (const FrameSource& s : sources) {
    // Clashes can arise between sources: a drawing catwalk_0.svg collides with pose 0 of the clip
    // "walk" of "cat". One would replace the other in the index.
    if (!names.insert(s.name).second)
      throw BakeError(fmt::format("{}: frame '{}' made twice", s.where, s.name));
  }
  for (const auto& [key, value] : sprites.items()) {
    if (!names.count(key) && !stems.count(key)) {
      throw BakeError(fmt::format("{}: sprites names '{}', which is no frame or figure", configWhere, key));
    }
  }

  std::vector<Rendered> rendered;
  std::vector<PackItem> items;
  for (const FrameSource& s : sources) {
    SvgSize size = MeasureSvg(s.svg, s.where);
    double frameScale = scale;
    const double room = kMaxPageSize - padding;
    if (PixelSide(size.width, scale) > room || PixelSide(size.height, scale) > room) {
      // Fits the longer side to the page and takes off a thousandth, so that rounding up cannot
      // exceed the room. With 2046 pixels of room, a side of 3000 gets scale 0.681318 and 2044
      // pixels.
      frameScale = std::floor(room) / std::max(size.width, size.height) * 0.999;
      std::cerr << fmt::format("{}: frame '{}' is larger than a page; drawn at scale {:.3f}\n", s.where,
                               s.name, frameScale);
    }
    rendered.push_back({RenderSvg(s.svg, frameScale, s.where), frameScale});
    // The size comes from the rendered image, so the packed rectangle matches its pixels exactly.
    // sources, rendered, items and the placements all share one index.
    items.push_back({s.name, rendered.back().image.width, rendered.back().image.height});
  }
  PackResult packed = Pack(items, kMaxPageSize, padding);

  std::vector<Image> pages;
  for (auto [w, h] : packed.pageSizes) pages.emplace_back(w, h);
  std::vector<std::size_t> order(sources.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices and not the sources, which must stay in step with the other lists. frameIndex
  // keeps insertion order, so this is what puts the frames in the file by name.
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return sources[a].name < sources[b].name; });
  nlohmann::ordered_json frameIndex = nlohmann::ordered_json::object();
  for (std::size_t i : order) {
    const Image& image = rendered[i].image;
    const Placement& at = packed.placements[i];
    Image& page = pages[at.page];
    for (int y = 0; y < image.height; ++y) {
      std::memcpy(page.At(at.x, at.y + y), image.At(0, y), static_cast<std::size_t>(image.width) * 4);
    }
    // Below 2, half the padding is 0 and there is no spare pixel around a frame at the page edge.
    if (padding >= 2) Extrude(page, at.x, at.y, image.width, image.height);

    // Defaults first, then the figure's entry, then the frame's own, which replaces the earlier
    // one whole. If "cat" sets ppu and "catwalk_0" only a pivot, that frame has ppu 1 again.
    FrameSettings settings;
    const FrameSource& s = sources[i];
    if (!s.settings.empty() && sprites.contains(s.settings)) {
      settings = ReadSettings(sprites[s.settings], fmt::format("{}, sprite '{}'", configWhere, s.settings));
    }
    if (sprites.contains(s.name) && s.name != s.settings) {
      settings = ReadSettings(sprites[s.name], fmt::format("{}, sprite '{}'", configWhere, s.name));
    }
    // The scale this frame was really drawn at, which is smaller for one reduced to fit a page. At
    // 1.5, a border of 10 becomes 15 pixels and a ppu of 1 becomes 1.5, so the frame keeps its
    // size in units.
    const double k = rendered[i].scale;
    frameIndex[s.name] = {
        {"page", at.page},
        {"rect", {at.x, at.y, image.width, image.height}},
        {"pivot", {settings.pivot[0], settings.pivot[1]}},
        {"border",
         {std::lround(settings.border[0] * k), std::lround(settings.border[1] * k),
          std::lround(settings.border[2] * k), std::lround(settings.border[3] * k)}},
        {"ppu", settings.ppu * k},
    };
  }

  std::vector<std::string> written;
  nlohmann::ordered_json index = nlohmann::ordered_json::object();
  index["pages"] = nlohmann::ordered_json::array();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::string file = fmt::format("{}_{}.png", atlas, p);
    WritePng(outDir / file, pages[p]);
    written.push_back(file);
    index["pages"].push_back({{"file", file}, {"size", {pages[p].width, pages[p].height}}});
  }
  index["frames"] = frameIndex;
  // Written after the pages, so the index does not name a page that has yet to be made.
  WriteFileAtomically(outDir / (atlas + ".json"), index.dump(1) + "\n");
  written.push_back(atlas + ".json");
  return written;
}

}  // namespace bake
