/*
 * Queues coloured segments for one frame, already transformed, and hands them out per camera as
 * vertex pairs.
 */
#include "engine/render/Lines.h"

#include <stdexcept>

#include "engine/render/SpriteRenderer.h"

namespace engine {

Lines::Lines(Engine& engine) : engine_(engine) {}

void Lines::Draw(glm::vec3 from, glm::vec3 to, glm::vec4 colour, const Camera* camera) {
  Engine::Current().Get<Lines>().Add(from, to, colour, camera);
}
void Lines::PushMatrix(const glm::mat4& matrix) { Engine::Current().Get<Lines>().Push(matrix); }
void Lines::PopMatrix() { Engine::Current().Get<Lines>().Pop(); }

// Empties the queue at the first line added in a new frame; the matrix stack is left as it is.
void Lines::Refresh() {
  std::int64_t now = engine_.GetClock().FrameCount();
  if (now != frame_) {
    lines_.clear();
    frame_ = now;
  }
}

void Lines::Add(glm::vec3 from, glm::vec3 to, glm::vec4 colour, const Camera* camera) {
  Refresh();
  glm::mat4 m = stack_.empty() ? glm::mat4(1.0f) : stack_.back();
  glm::u8vec4 c = ToBytes(colour);
  // Transforming here means later pushes and pops do not move a queued line.
  lines_.push_back({{glm::vec3(m * glm::vec4(from, 1)), {0, 0}, c},
                    {glm::vec3(m * glm::vec4(to, 1)), {0, 0}, c},
                    camera ? camera : drawing_});
}

void Lines::Push(const glm::mat4& matrix) {
  // The new matrix applies to points first, then the ones below it.
  stack_.push_back(stack_.empty() ? matrix : stack_.back() * matrix);
}

void Lines::Pop() {
  if (stack_.empty()) throw std::logic_error("Lines::PopMatrix without a matching PushMatrix");
  stack_.pop_back();
}

std::vector<Vertex> Lines::For(const Camera& camera, bool isMain) const {
  std::vector<Vertex> out;
  // This method cannot clear the queue, so one left from an earlier frame counts as empty.
  if (frame_ != engine_.GetClock().FrameCount()) return out;
  for (const Line& l : lines_)
    if (l.camera == &camera || (!l.camera && isMain)) {
      out.push_back(l.a);
      out.push_back(l.b);
    }
  return out;
}

}  // namespace engine
