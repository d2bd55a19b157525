#pragma once
// Art baking: SVG drawings become frames, figures become posed frames, and each atlas folder becomes
// pages of PNG plus an index, `atlases/<atlas>.json`:
//   {"pages": [{"file": "<atlas>_0.png", "size": [w, h]}],
//    "frames": {"<frame>": {"page": 0, "rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t],
//                           "ppu": 1}}}
// rect is in pixels from the page's top left, pivot 0..1 from the frame's bottom left, border in pixels.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Png.h"

namespace bake {

/// Largest page side; a frame too big for it is drawn smaller and its ppu lowered to keep its world size.
inline constexpr int kMaxPageSize = 2048;

struct SvgSize {
  double width = 0;
  double height = 0;
};

/// The drawing's size in px (its width/height, else its viewBox). `name` appears in errors.
SvgSize MeasureSvg(const std::string& svg, const std::string& name);

/// Draws the SVG at `scale` times its own size into straight-alpha pixels (sides rounded up).
Image RenderSvg(const std::string& svg, double scale, const std::string& name);

/// How a pose moves one piece, in the drawing's own units (y down): turned by `rotate` degrees and scaled
/// about `pivot`, then moved by `translate`.
struct PieceMove {
  double translateX = 0, translateY = 0;
  double rotate = 0;
  double scaleX = 1, scaleY = 1;
  double pivotX = 0, pivotY = 0;
  double opacity = 1;
};
using Pose = std::map<std::string, PieceMove>;

/// The ids of the drawing's top-level `<g id="...">` groups, in document order.
std::vector<std::string> FigurePieces(const std::string& svg);

/// The drawing with each named piece wrapped in its pose's transform. Throws BakeError (naming `name`)
/// for a piece the drawing lacks.
std::string PoseSvg(const std::string& svg, const Pose& pose, const std::string& name);

/// Replaces each "#rrggbb" colour (any case) found in `colours`' keys by its value.
std::string RecolourSvg(const std::string& svg, const std::map<std::string, std::string>& colours);

/// Reads a pose from JSON: {"<piece>": {"translate": [x, y], "rotate": deg, "pivot": [x, y],
/// "scale": s | [sx, sy], "opacity": a}}.
Pose ParsePose(const nlohmann::json& json, const std::string& where);

/// Bakes content/art/<atlas>/ into `outDir`/<atlas>_<n>.png and `outDir`/<atlas>.json; returns the files
/// it wrote (names relative to `outDir`).
std::vector<std::string> BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& outDir);

}  // namespace bake
