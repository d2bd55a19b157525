#pragma once
// A scene object: a named node of the scene tree that is also its own 2D transform (position with z as
// depth for draw order, rotation about z in degrees, scale) and carries components. The scene owns it;
// hold it through Ref<SceneObject>.
//
// Activity: an object is active in the hierarchy when it and all its parents are active. Becoming so runs
// WhenCreated (first time only) and WhenEnabled on its enabled components, inside that call. An inactive
// object costs nothing per frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;

class SceneObject final : public Lifetime {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene& Owner() const { return *scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "Root/Child/Leaf".
  std::string Path() const;
  /// Marks for destruction at the end of the frame (with its children and components).
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // ---- activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- tree
  SceneObject* Parent() const { return parent_; }
  /// Null makes it a root. With `keepWorld` the world position, rotation and scale stay as they were.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t index) const { return children_.at(index).get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// A descendant by relative path ("Panel/Button"), or null. "" is this object.
  SceneObject* Find(std::string_view path) const;
  /// The first descendant with this name, breadth first, or null.
  SceneObject* FindDeep(std::string_view name) const;
  bool IsChildOf(const SceneObject& ancestor) const;

  // ---- transform
  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s);
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  float Rotation() const;
  void SetRotation(float degrees);
  glm::vec3 LossyScale() const;
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  /// Bumped whenever this object's world transform may have changed (widgets rebuild on it).
  unsigned TransformVersion() const;

  // ---- layer (for ray casts and input masks), 0..31
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // ---- components
  template <class T, class... A>
  T& Add(A&&... args);
  /// Adds a component by its registered type name; throws when the name is unknown.
  Component& AddByName(std::string_view typeName);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Changes whenever a child or a component is added, removed, reordered or marked destroyed on this
  /// object or anywhere below it; caches of a subtree (the interface's tree walk) key on it. Versions
  /// are unique across objects, so one kept from an object since freed matches no other.
  std::uint64_t StructureVersion() const { return structure_; }
  /// Changes whenever this object's own components are added, removed or marked destroyed.
  std::uint64_t ComponentsVersion() const { return componentsVersion_; }
  /// The latest of every object's versions: changes whenever any object's structure changes.
  static std::uint64_t LatestVersion();
  /// Changes whenever anything but a transform may have shown, hidden, reordered or ended any object: a
  /// structure or component change, activity, a component going live or dormant, a destruction mark,
  /// fields read into a component, and the interface's own layout and group settings (they call
  /// NoteChange). The interface keeps its tree walk while it and MoveCount stay.
  static std::uint64_t ChangeCount() { return changes_; }
  static void NoteChange() { ++changes_; }
  /// Changes whenever any object's transform may have changed.
  static std::uint64_t MoveCount() { return moves_; }

 private:
  friend class Scene;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> c, std::uint16_t hooks, int order);
  void RefreshActivity(bool parentActive);
  void MarkTransformDirty();
  void DetachFromParent(std::unique_ptr<SceneObject>& out);
  /// Bumps the structure version of this object and its ancestors.
  void StructureChanged();
  void ComponentsChanged();

  Scene* scene_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  int layer_ = 0;

  glm::vec3 localPosition_{0.0f};
  float localRotation_ = 0;
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  mutable unsigned version_ = 1;
  std::uint64_t structure_;
  std::uint64_t componentsVersion_;
  static inline std::uint64_t changes_ = 0;
  static inline std::uint64_t moves_ = 0;
};

// ---- templates

template <class T, class... A>
T& SceneObject::Add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  return static_cast<T&>(Attach(std::move(c), HookMaskOf<T>(), ExecutionOrderOf<T>()));
}

template <class T>
T* SceneObject::Get() const {
  for (auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = Get<T>()) return t;
  for (auto& ch : children_)
    if (T* t = ch->GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& ch : children_) {
    auto sub = ch->GetAllInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* SceneObject::GetInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* t = o->Get<T>()) return t;
  return nullptr;
}

}  // namespace engine

namespace engine {
template <class T>
T* Component::Get() const {
  return object_->Get<T>();
}
}  // namespace engine
