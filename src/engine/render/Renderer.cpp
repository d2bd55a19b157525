/*
 * Draws the scene's cameras with OpenGL ES. For each camera, lowest depth first, DrawFrame gathers
 * quads from visible drawables and submitters into one list, sorts it, draws it in batches and
 * adds the camera's lines; overlays in pixel units come last. Render sends this to the window,
 * while ReadFrame and Shot draw into a texture and read it back. These paths go through EnsureGpu
 * first, which sets up the GL state on first use. That state lives in Gpu, which caches textures
 * by page id and programs by shader name.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Batches.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lines.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Shaders.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Edges that merely touch count as overlapping, so bounds of zero width or height can still be
// visible.
bool Overlaps(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Reports an exception and carries on, so one failing callback does not lose the frame. Exceptions
// not derived from std::exception pass through.
template <class F>
void Guarded(std::string_view where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Scene::ReportException(where, e);
  }
}

// The engine's blend-factor numbers, as materials give them in "_SrcBlend" and "_DstBlend".
GLenum BlendFactor(int n) {
  static const GLenum factors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
  // The number indexes the table: 5 gives GL_SRC_ALPHA and 10 gives GL_ONE_MINUS_SRC_ALPHA.
  // Numbers outside 0 to 10 give GL_ONE.
  return n >= 0 && n < 11 ? factors[n] : GL_ONE;
}

// Defaults of material properties that a shader reads but the material leaves out.
float DefaultFloat(const std::string& name) { return name == "_GreyAmount" ? 1.0f : 0.0f; }

// Returns 0 on failure, with up to 1023 characters of the compiler's message in `log`. A shader
// that compiled belongs to the caller.
GLuint Compile(GLenum stage, const char* source, std::string* log) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[1024];
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    *log = buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

struct Renderer::Gpu {
  // A uniform that takes its value from the material property of the same name.
  struct Uniform {
    std::string name;
    GLint location;
    bool isInt;
  };
  struct Program {
    // Stays 0 when the program could not be built, which ProgramFor reads as a lasting failure.
    GLuint id = 0;
    GLint viewProjection = -1, texture = -1, tint = -1;
    std::vector<Uniform> properties;
  };

  std::unique_ptr<OffscreenContext> offscreen;
  std::filesystem::path shaderDir;  // the package's shaders/, for shaders that are not built in
  GLuint vao = 0, vbo = 0, ibo = 0, white = 0;
  // How many quads the index buffer covers; it only grows.
  std::uint32_t indexedQuads = 0;
  std::unordered_map<int, GLuint> textures;               // by page id
  std::unordered_map<int, std::uint64_t> memoryVersions;  // what was last uploaded of in-memory pages
  std::map<std::string, Program> programs;
  std::unordered_set<std::string> warned;
  GLuint fbo = 0, fboColour = 0;
  glm::ivec2 fboSize{0};

  // Deleting GL objects needs their context current, and `offscreen`, being a member, is destroyed
  // only after this body has run. A page that failed to load shares the white texture; GL ignores
  // the second delete of the same name.
  ~Gpu() {
    if (offscreen) offscreen->MakeCurrent();
    for (auto& [id, t] : textures) glDeleteTextures(1, &t);
    for (auto& [name, p] : programs) glDeleteProgram(p.id);
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (fboColour) glDeleteTextures(1, &fboColour);
  }

  /// The fragment stage of a shader the package carries as "shaders/<name>.frag".
  bool PackageShader(const std::string& shader, std::string& source) const {
    if (shaderDir.empty() || shader.find("..") != std::string::npos) return false;
    std::ifstream in(shaderDir / (shader + ".frag"), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    source = text.str();
    return true;
  }

  // Remembers the whole text, so trouble met in every frame is logged once while the same trouble
  // with another page still shows.
  void WarnOnce(const std::string& text) {
    if (warned.insert(text).second) Log::Warning(text);
  }

  // The vertex array records the attribute layout and the index buffer binding, so drawing only
  // has to bind it again. Slots 0, 1 and 2 are position, uv and colour, and the vertex shader's
  // inputs have to match.
  void Init() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    // One white pixel, bound for items without a page, for lines and for pages that fail to load.
    const std::uint8_t px[4] = {255, 255, 255, 255};
    white = MakeTexture(1, 1, px);
  }

  static GLuint MakeTexture(int w, int h, const void* pixels) {
    GLuint t;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
  }

  // A file page is read when first drawn and then found by id. A failed load is cached as white
  // too, so the file is not tried again in each frame.
  GLuint TextureFor(const AtlasPage* page) {
    if (!page) return white;
    if (const std::uint8_t* memory = page->MemoryPixels()) return MemoryTexture(*page, memory);
    if (auto it = textures.find(page->id); it != textures.end()) return it->second;
    GLuint t = white;
    if (SDL_Surface* loaded = IMG_Load(page->file.c_str())) {
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
        // Copied row by row because the surface's pitch may be larger than width times 4, while
        // the upload expects rows without padding.
        std::vector<std::uint8_t> rows(static_cast<size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
          std::memcpy(&rows[static_cast<size_t>(y) * rgba->w * 4],
                      static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                      static_cast<size_t>(rgba->w) * 4);
        t = MakeTexture(rgba->w, rgba->h, rows.data());
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(loaded);
    } else {
      WarnOnce("atlas page " + page->file + " cannot be read: " + IMG_GetError());
    }
    textures[page->id] = t;
    const_cast<AtlasPage*>(page)->glTexture = t;
    return t;
  }

  // A page kept in memory: uploaded when first drawn and again whenever its pixels changed.
  GLuint MemoryTexture(const AtlasPage& page, const std::uint8_t* pixels) {
    auto it = textures.find(page.id);
    std::uint64_t version = page.MemoryVersion();
    if (it != textures.end() && memoryVersions[page.id] == version) return it->second;
    if (it == textures.end()) {
      GLuint t = MakeTexture(page.size.x, page.size.y, pixels);
      textures[page.id] = t;
      const_cast<AtlasPage&>(page).glTexture = t;
    } else {
      glBindTexture(GL_TEXTURE_2D, it->second);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Overwrites the existing storage, which relies on the page keeping the size it had when its
      // texture was made.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.size.x, page.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    memoryVersions[page.id] = version;
    return textures[page.id];
  }

  // Builds a program on first request and keeps it under the shader's name. The entry is added
  // before compiling, so a shader that fails to compile or link leaves id 0 behind, and later
  // requests return null without compiling or logging again. A built-in shader wins over a package
  // file of the same name.
  Program* ProgramFor(const std::string& shader) {
    if (auto it = programs.find(shader); it != programs.end()) return it->second.id ? &it->second : nullptr;
    Program& p = programs[shader];
    const char* fragment = FragmentShaderSource(shader);
    // Declared out here because `fragment` may point into it until the compile below.
    std::string fromPackage;
    if (!fragment && PackageShader(shader, fromPackage)) fragment = fromPackage.c_str();
    if (!fragment) {
      WarnOnce("no shader \"" + shader + "\"; drawing with \"Sprite\"");
      return shader == "Sprite" ? nullptr : ProgramFor("Sprite");
    }
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShaderSource(), &log);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, &log) : 0;
    if (!vs || !fs) {
      Log::Errorf("shader {}: {}", shader, log);
      return nullptr;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // Only marks the shaders: GL keeps them while they are attached to the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &linked);
    if (!linked) {
      Log::Errorf("shader {} does not link", shader);
      glDeleteProgram(p.id);
      p.id = 0;
      return nullptr;
    }
    p.viewProjection = glGetUniformLocation(p.id, "u_viewProjection");
    p.texture = glGetUniformLocation(p.id, "u_texture");
    p.tint = glGetUniformLocation(p.id, "u_tint");
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
      char name[128];
      GLint size;
      GLenum type;
      glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
      // Skips uniforms that Use sets directly, such as u_tint; names with a leading underscore
      // come from the material.
      if (name[0] != '_') continue;
      p.properties.push_back({name, glGetUniformLocation(p.id, name), type == GL_INT});
    }
    return &p;
  }

  // Enlarges the index buffer, at least doubling it so that growth stays rare. The pattern is the
  // same for every quad, so the contents do not depend on what is drawn. The vertex array must be
  // bound, since it holds the index buffer binding.
  void EnsureIndices(std::uint32_t quads) {
    if (quads <= indexedQuads) return;
    std::uint32_t n = std::max<std::uint32_t>(quads, indexedQuads * 2);
    std::vector<std::uint32_t> idx(static_cast<size_t>(n) * 6);
    for (std::uint32_t q = 0; q < n; ++q) {
      std::uint32_t b = q * 4;
      std::uint32_t* o = &idx[static_cast<size_t>(q) * 6];
      // Two triangles that share a diagonal: quad 1 gets 4, 5, 6 and 6, 7, 4.
      o[0] = b, o[1] = b + 1, o[2] = b + 2, o[3] = b + 2, o[4] = b + 3, o[5] = b;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(),
                 GL_STATIC_DRAW);
    indexedQuads = n;
  }

  /// One program bound with its uniforms for `material` (null: the plain sprite shader).
  Program* Use(const Material* material, const glm::mat4& viewProjection) {
    Program* p = ProgramFor(material ? material->Shader() : "Sprite");
    if (!p) return nullptr;
    glUseProgram(p->id);
    glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(p->texture, 0);
    glm::vec4 tint = material ? material->Colour() : glm::vec4(1);
    glUniform4f(p->tint, tint.r, tint.g, tint.b, tint.a);
    // Sets every property each time, because a program keeps its uniform values: one left out
    // would carry over from the previous material.
    for (const Uniform& u : p->properties) {
      if (u.isInt)
        glUniform1i(u.location, material ? material->Int(u.name) : 0);
      else
        glUniform1f(u.location,
                    material ? material->Float(u.name, DefaultFloat(u.name)) : DefaultFloat(u.name));
    }
    bool additive = material && material->HasFlag(kMaterialAdditive);
    // Both factors must be present, and they then override the additive flag. Otherwise additive
    // drawing leaves the target's alpha alone, and normal drawing builds it up as coverage: 0.5
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (material && material->Ints().count("_SrcBlend") && material->Ints().count("_DstBlend"))
      glBlendFunc(BlendFactor(material->Int("_SrcBlend")), BlendFactor(material->Int("_DstBlend")));
    else if (additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return p;
  }

  /// Draws a sorted list; `toPixels` maps clip rectangles to framebuffer pixels (bottom-left origin).
  int DrawList(const engine::DrawList& list, const glm::mat4& viewProjection,
               const std::function<glm::ivec4(const ClipRect&)>& toPixels) {
    std::vector<Vertex> ordered;
    // Batches count quads by their place in `ordered`, so that array is uploaded rather than the
    // list's own.
    std::vector<Batch> batches = MakeBatches(list, &ordered);
    if (batches.empty()) return 0;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered.size() * sizeof(Vertex)), ordered.data(),
                 GL_STREAM_DRAW);
    EnsureIndices(static_cast<std::uint32_t>(ordered.size() / 4));
    int calls = 0;
    const Material* bound = nullptr;
    bool any = false;
    for (const Batch& b : batches) {
      // Programs and uniforms change only with the material. `any` is needed because null is a
      // valid material, so `bound` alone cannot tell that nothing is bound yet.
      if (!any || b.material != bound) {
        if (!Use(b.material, viewProjection)) continue;
        bound = b.material;
        any = true;
      }
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, TextureFor(b.page));
      if (b.clip) {
        glm::ivec4 r = toPixels(*b.clip);
        glEnable(GL_SCISSOR_TEST);
        // A negative size is a GL error, so it becomes 0 and the batch draws nothing.
        glScissor(r.x, r.y, std::max(0, r.z), std::max(0, r.w));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      // The last argument is a byte offset, 6 indices of 4 bytes a quad: a batch starting at quad
      // 10 begins at byte 240.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstQuad) * 6 * 4));
      ++calls;
    }
    // Left on, the scissor would also cut the lines and the next camera's clear.
    glDisable(GL_SCISSOR_TEST);
    return calls;
  }

  // Each pair of vertices is a line, with no indices. This replaces the contents of the quads'
  // vertex buffer, so it must not come between a list's upload and its draws.
  int DrawLines(const std::vector<Vertex>& vertices, const glm::mat4& viewProjection,
                const Material* material) {
    if (vertices.empty() || !Use(material, viewProjection)) return 0;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    return 1;
  }

  // Keeps the framebuffer object when the size changes and replaces just its texture.
  void EnsureFramebuffer(glm::ivec2 size) {
    if (fbo && fboSize == size) return;
    if (!fbo) glGenFramebuffers(1, &fbo);
    if (fboColour) glDeleteTextures(1, &fboColour);
    glGenTextures(1, &fboColour);
    glBindTexture(GL_TEXTURE_2D, fboColour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboColour, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("offscreen framebuffer is incomplete");
    // Recorded after the check, so asking again for a size that failed does not pass as ready.
    fboSize = size;
  }
};

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

// At least 1 by 1, so that later divisions by the size are defined.
void Renderer::SetScreenSize(glm::ivec2 pixels) { screen_ = glm::max(pixels, glm::ivec2(1)); }

// Erasing first keeps a camera listed at most once, even on repeated calls. The pointers are not
// owned, so a camera must be reported as not live before it goes away.
void Renderer::CameraLive(Camera& camera, bool live) {
  std::erase(live_, &camera);
  if (live) live_.push_back(&camera);
}

namespace {
/// Where a component stands in scene order (an object's components before its children): the sibling
/// index of each object from its root down, -1, then its index among the object's components.
std::vector<int> SceneOrder(const Component& c) {
  std::vector<int> out;
  const auto& list = c.Object().Components();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) out.push_back(static_cast<int>(i));
  // The path is built from the component upwards and then reversed. The -1 sorts before a child's
  // sibling index: component 2 of root 0 is {0, -1, 2}, ahead of {0, 1, -1, 0}, the first
  // component of its child 1.
  out.push_back(-1);
  for (const SceneObject* o = &c.Object(); o; o = o->Parent()) out.push_back(o->SiblingIndex());
  std::reverse(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<Camera*> Renderer::Cameras() const {
  std::vector<std::pair<std::vector<int>, Camera*>> found;
  for (Camera* c : live_)
    if (c->IsActiveAndEnabled() && !c->IsDestroyed() && c->Object().ActiveInHierarchy())
      found.emplace_back(SceneOrder(*c), c);
  std::sort(found.begin(), found.end());
  std::vector<Camera*> out;
  for (auto& [order, c] : found) out.push_back(c);
  // Must be stable, so that cameras of equal depth keep their scene order.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  return out;
}

// The camera drawn first, so the lowest depth, or null when none is active. DrawFrame relies on
// the same rule when it treats index 0 as the main camera.
Camera* Renderer::MainCamera() const {
  auto cams = Cameras();
  return cams.empty() ? nullptr : cams.front();
}

// A camera that does not draw the world still gets widgets. A drawable without bounds is left out,
// and one whose bounds throw is reported and skipped while the rest go on.
std::vector<Drawable*> Renderer::Visible(const Camera& camera) const {
  Bounds view = camera.VisibleRect(screen_);
  std::vector<Drawable*> out;
  for (Drawable* d : engine_.GetScene().FindComponents<Drawable>()) {
    if (!d->IsActiveAndEnabled() || !camera.SeesLayer(d->Object().Layer())) continue;
    if (!camera.DrawsWorld() && !d->IsWidget()) continue;
    try {
      std::optional<Bounds> b = d->WorldBounds();
      if (b && Overlaps(*b, view)) out.push_back(d);
    } catch (const std::exception& e) {
      Scene::ReportException(d->Path(), e);
    }
  }
  return out;
}

int Renderer::AddSubmitter(Submitter fn) {
  submitters_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

int Renderer::AddOverlaySubmitter(OverlaySubmitter fn) {
  overlays_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

// Both kinds of submitter take ids from one counter, so an id matches at most one entry across the
// two lists.
void Renderer::RemoveSubmitter(int id) {
  std::erase_if(submitters_, [id](auto& s) { return s.first == id; });
  std::erase_if(overlays_, [id](auto& s) { return s.first == id; });
}

// Uses the window's context if one is current at the first call, and otherwise makes an offscreen
// one. Failing to make it is remembered, so later calls return false without another try or log
// entry.
bool Renderer::EnsureGpu() {
  if (gpu_) {
    if (gpu_->offscreen) gpu_->offscreen->MakeCurrent();
    return true;
  }
  if (gpuFailed_) return false;
  auto gpu = std::make_unique<Gpu>();
  if (!windowContext_ || !SDL_GL_GetCurrentContext()) {
    std::string error;
    gpu->offscreen = OffscreenContext::Make(&error);
    if (!gpu->offscreen) {
      gpuFailed_ = true;
      Log::Error(error);
      return false;
    }
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warningf("PNG loading: {}", IMG_GetError());
  gpu->shaderDir = engine_.Settings().packageDir / "shaders";
  gpu->Init();
  // Stored only after Init, so a non-null `gpu_` is ready to draw with.
  gpu_ = std::move(gpu);
  return true;
}

// Follows `gpu_` unchecked, so EnsureGpu must have returned true. Returns the number of draw
// calls.
int Renderer::DrawFrame(unsigned framebuffer) {
  Gpu& gpu = *gpu_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, screen_.x, screen_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Starts from black, so a first camera that does not clear draws over black and not over an
  // earlier frame.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  Lines& lines = engine_.Get<Lines>();
  int calls = 0;
  DrawList list;
  auto cameras = Cameras();
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera& camera = *cameras[i];
    // Cameras share the full viewport, so a clear also wipes what earlier cameras drew.
    if (camera.Clears()) {
      glm::vec4 bg = camera.Background();
      glClearColor(bg.r, bg.g, bg.b, bg.a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    list.Clear();
    for (Drawable* d : Visible(camera)) {
      try {
        d->Submit(list, camera);
      } catch (const std::exception& e) {
        Scene::ReportException(d->Path(), e);
      }
    }
    auto submitters = submitters_;  // a submitter may remove itself
    for (auto& s : submitters) Guarded("a camera submitter", [&] { s.second(list, camera); });
    // Sorted after the submitters have run, so their quads mix with the drawables' by key.
    list.Sort();
    glm::mat4 vp = camera.ViewProjection(screen_);
    glm::vec2 screen(screen_);
    calls += gpu.DrawList(list, vp, [&](const ClipRect& c) {
      // Projects both corners and takes the smaller and larger value per axis, since a projection
      // may flip one. Then -1 to 1 becomes 0 to the screen size: at 800 pixels wide, -0.5 gives
      // 200 and 0.5 gives 600. Rounding goes outwards to keep partly covered pixels. There is no
      // division by w, which fits a projection that leaves w at 1.
      glm::vec4 a = vp * glm::vec4(c.min, 0, 1), b = vp * glm::vec4(c.max, 0, 1);
      glm::vec2 lo = (glm::min(glm::vec2(a), glm::vec2(b)) * 0.5f + 0.5f) * screen;
      glm::vec2 hi = (glm::max(glm::vec2(a), glm::vec2(b)) * 0.5f + 0.5f) * screen;
      glm::ivec2 l(glm::floor(lo)), h(glm::ceil(hi));
      return glm::ivec4(l, h - l);
    });
    // While handlers of Drawn run, lines queued without a camera go to this one. Resetting it
    // afterwards sends later ones to the main camera again.
    lines.SetDrawing(&camera);
    Guarded(camera.Path(), [&] { camera.Drawn().Raise(camera); });
    lines.SetDrawing(nullptr);
    // Fetched after Drawn was raised, so lines queued by its handlers appear in this same frame.
    calls += gpu.DrawLines(lines.For(camera, i == 0), vp, lines.LineMaterial().get());
  }

  if (!overlays_.empty()) {
    list.Clear();
    // A copy, so an overlay can remove itself while the loop runs.
    auto overlays = overlays_;
    for (auto& s : overlays) Guarded("an overlay submitter", [&] { s.second(list, screen_); });
    list.Sort();
    glm::vec2 s(screen_);
    glm::mat4 pixels(0.0f);
    // Maps pixels counted from the top left, y down, to clip space: on an 800 by 600 screen (0, 0)
    // becomes (-1, 1) and (800, 600) becomes (1, -1).
    pixels[0][0] = 2.0f / s.x;
    pixels[1][1] = -2.0f / s.y;
    pixels[3] = glm::vec4(-1, 1, 0, 1);
    int h = screen_.y;
    calls += gpu.DrawList(list, pixels, [h](const ClipRect& c) {
      // The scissor counts y from the bottom, so y is flipped: with a height of 600, a clip from y
      // 100 to 150 starts at 450 and is 50 high.
      glm::ivec2 lo(glm::floor(c.min)), hi(glm::ceil(c.max));
      return glm::ivec4(lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y);
    });
  }
  lastDrawCalls_ = calls;
  return calls;
}

// Draws to the window's own framebuffer, 0, and does nothing unless a window context is current.
void Renderer::Render() {
  if (!windowContext_ || !SDL_GL_GetCurrentContext()) return;
  if (!EnsureGpu()) return;
  DrawFrame(0);
}

// Returns 4 bytes a pixel, RGBA, top row first and without padding. Throws when there is no
// context or the framebuffer is incomplete.
std::vector<std::uint8_t> Renderer::ReadFrame(int* drawCalls) {
  if (!EnsureGpu()) throw std::runtime_error("cannot draw: no GLES 3.0 context");
  gpu_->EnsureFramebuffer(screen_);
  int calls = DrawFrame(gpu_->fbo);
  if (drawCalls) *drawCalls = calls;
  std::vector<std::uint8_t> pixels(static_cast<size_t>(screen_.x) * screen_.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, screen_.x, screen_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads from the bottom row up.
  size_t row = static_cast<size_t>(screen_.x) * 4;
  // Swaps rows from the outside in, and an odd middle row stays: of 5 rows, 0 swaps with 4 and 1
  // with 3.
  for (int y = 0; y < screen_.y / 2; ++y)
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                     pixels.begin() + (screen_.y - 1 - y) * row);
  return pixels;
}

int Renderer::Shot(const std::filesystem::path& png) {
  int calls = 0;
  std::vector<std::uint8_t> pixels = ReadFrame(&calls);
  // The surface borrows the memory of `pixels`, so the vector has to outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), screen_.x, screen_.y, 32,
                                                            screen_.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("shot: ") + SDL_GetError());
  int failed = IMG_SavePNG(surface, png.string().c_str());
  // Freed before the result is checked, so a failed write does not leak it.
  SDL_FreeSurface(surface);
  if (failed) throw std::runtime_error("shot: cannot write " + png.string() + ": " + IMG_GetError());
  return calls;
}

}  // namespace engine
