/*
 * Keeps the scene tree, its world transforms and its active state in step as objects are moved,
 * switched or given components. Structural edits end in StructureChanged, which hands out new
 * versions from the changed object up to its root. Transform setters work downwards: they store a
 * local value and mark the subtree dirty, and LocalToWorld rebuilds a matrix when it is next asked
 * for. Activity also flows down, through RefreshActivity, which has the scene awaken components
 * and make them live or dormant. Destroy only passes a mark to the scene.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Incremented before each use, so no object ever carries version 0.
std::uint64_t lastVersion = 0;  // structure and component versions, unique across objects
}

// A new object is not yet active in the hierarchy although activeSelf_ is true, so its first
// RefreshActivity under an active parent counts as a change.
SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), structure_(++lastVersion), componentsVersion_(++lastVersion) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  std::string out = name_;
  for (const SceneObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

void SceneObject::Destroy() { scene_->MarkDestroyed(*this); }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

// An unchanged result ends the walk, because descendants depend on this object only through
// activeInHierarchy_. Switching activeSelf_ on under an inactive parent therefore runs no hooks.
void SceneObject::RefreshActivity(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  NoteChange();
  // Set before the hooks run, so that a nested SetActive compares against the new state.
  activeInHierarchy_ = now;
  // Index loops: a hook may add components or children, or deactivate this object again.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Read again for each component: if a hook switched the object off, the nested call has
    // already flipped the flag, and the rest of this loop takes the dormant branch.
    if (activeInHierarchy_) {
      if (c.destroyed_) continue;
      Scene::Awaken(c);
      scene_->GoLive(c);
    } else {
      scene_->GoDormant(c);
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity(activeInHierarchy_);
}

// Moves ownership into `out`, so the object outlives its removal from the list. parent_ still
// names the old parent afterwards; the caller must change it.
void SceneObject::DetachFromParent(std::unique_ptr<SceneObject>& out) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  if (it == list.end()) throw std::logic_error("scene object missing from its parent");
  out = std::move(*it);
  list.erase(it);
  if (parent_) parent_->StructureChanged();
}

std::uint64_t SceneObject::LatestVersion() { return lastVersion; }

void SceneObject::StructureChanged() {
  NoteChange();
  // Each level gets its own number: with lastVersion at 10, a leaf two levels down gets 11, its
  // parent 12 and the root 13.
  for (SceneObject* o = this; o; o = o->parent_) o->structure_ = ++lastVersion;
}

void SceneObject::ComponentsChanged() {
  componentsVersion_ = ++lastVersion;
  StructureChanged();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Starts at `parent` itself, so parenting an object to itself is refused too. The check comes
  // before any change, and a throw leaves the tree as it was.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("cannot parent " + Path() + " under itself");
  // World values are computed through parent_, so they must be read before it changes.
  glm::vec3 pos = Position();
  float rot = Rotation();
  glm::vec3 scale = LossyScale();
  std::unique_ptr<SceneObject> self;
  DetachFromParent(self);
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
  if (parent) parent->StructureChanged();
  if (keepWorld) {
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
    // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the parent
    // scale is 0 the world value is stored as it is, to avoid dividing by zero.
    localScale_ = glm::vec3(parentScale.x ? scale.x / parentScale.x : scale.x,
                            parentScale.y ? scale.y / parentScale.y : scale.y,
                            parentScale.z ? scale.z / parentScale.z : scale.z);
    localRotation_ = rot - (parent ? parent->Rotation() : 0.0f);
    MarkTransformDirty();
    // Converts through the new parent's matrix, so parent_ must already be set.
    SetPosition(pos);
  } else {
    MarkTransformDirty();
  }
  // Runs hooks only if the new parent's activity changes this object's own.
  RefreshActivity(parent ? parent->activeInHierarchy_ : true);
}

int SceneObject::SiblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  // `to` counts positions after the removal: moving A to 2 in A B C D leaves B C D, then gives B C
  // A D.
  list.insert(list.begin() + to, std::move(self));
  if (parent_) parent_->StructureChanged();
  MarkTransformDirty();  // draw order of siblings follows their index
}

// The huge index is clamped to the last position.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  // Takes one part per turn: "Panel/Button" gives "Panel" and leaves "Button". Empty parts and "."
  // are skipped, and ".." from a root ends the search with null. Among children of the same name
  // the first wins.
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      continue;
    }
    const SceneObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

// A shallow match wins over a deeper one in an earlier branch. The object itself is not tested.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
  std::deque<const SceneObject*> queue;
  for (auto& c : children_) queue.push_back(c.get());
  while (!queue.empty()) {
    const SceneObject* o = queue.front();
    queue.pop_front();
    if (o->name_ == name) return const_cast<SceneObject*>(o);
    for (auto& c : o->children_) queue.push_back(c.get());
  }
  return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

// ---- transform

void SceneObject::MarkTransformDirty() {
  // Goes down even when worldDirty_ is already set, since version_ must still change for each
  // move.
  ++moves_;
  worldDirty_ = true;
  ++version_;
  for (auto& c : children_) c->MarkTransformDirty();
}

void SceneObject::SetLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  MarkTransformDirty();
}

void SceneObject::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkTransformDirty();
}

void SceneObject::SetLocalScale(glm::vec3 s) {
  localScale_ = s;
  MarkTransformDirty();
}

const glm::mat4& SceneObject::LocalToWorld() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_);
    if (localRotation_ != 0.0f)
      local = glm::rotate(local, glm::radians(localRotation_), glm::vec3(0.0f, 0.0f, 1.0f));
    local = glm::scale(local, localScale_);
    // Scale applies first, then rotation, then translation: with scale 2, rotation 90 and position
    // (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and (5, 2). The recursive call brings dirty
    // ancestors up to date first.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 SceneObject::Position() const { return glm::vec3(LocalToWorld()[3]); }

void SceneObject::SetPosition(glm::vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  SetLocalPosition(glm::vec3(parent_->WorldToLocal() * glm::vec4(world, 1.0f)));
}

float SceneObject::Rotation() const {
  // A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
  float r = localRotation_;
  for (const SceneObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void SceneObject::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0.0f));
}

glm::vec3 SceneObject::LossyScale() const {
  glm::vec3 s = localScale_;
  for (const SceneObject* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

glm::vec3 SceneObject::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

unsigned SceneObject::TransformVersion() const { return version_; }

// ---- components

Component& SceneObject::Attach(std::unique_ptr<Component> c, std::uint16_t hooks, int order) {
  Component& ref = *c;
  ref.object_ = this;
  ref.hooks_ = hooks;
  ref.order_ = order;
  ref.sequence_ = scene_->NextSequence();
  components_.push_back(std::move(c));
  ComponentsChanged();
  // On an inactive object the hooks wait until RefreshActivity finds it active.
  if (activeInHierarchy_) {
    Scene::Awaken(ref);
    scene_->GoLive(ref);
  }
  return ref;
}

Component& SceneObject::AddByName(std::string_view typeName) {
  // The registry entry supplies the hook mask and order that Add takes from the type.
  const ComponentTypes::Entry* entry = ComponentTypes::Find(typeName);
  if (!entry) throw std::invalid_argument("unknown component type \"" + std::string(typeName) + "\"");
  return Attach(entry->make(), entry->hooks, entry->order);
}

}  // namespace engine
