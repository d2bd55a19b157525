#pragma once
// Templates: JSON trees of scene objects, made into live objects.
//
//   {"name": "Panel", "active": true, "layer": 0, "position": [x, y, z], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "Button", "enabled": true, ...fields}], "children": [...]}
//
// Every key may be left out ("position" and "scale" also take [x, y]). Components are made by their
// registered type name and read through their field list. Ref fields hold a path relative to the
// template's root ("Panel/Button"; "" is the root); a component reference means the first component of
// the field's type on that object ({"path": "Panel/Button", "$component": 1} names another by its place
// among the object's components). Instantiating builds the whole tree inactive, reads every field, binds
// the references, and only then activates the root, so WhenCreated sees its fields and references.
//
// Copying a live object goes the same way: references inside the copied tree point into the copy, those
// outside keep their target. An unknown type, key, field or path throws TemplateError naming the file and
// the place in it; nothing of the failed tree stays active.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene;

class TemplateError : public FieldError {
 public:
  using FieldError::FieldError;
};

class Template {
 public:
  /// `source` names the template in errors (its file, as the package names it).
  Template(Json tree, std::string source);
  /// Throws TemplateError when the file cannot be read or is not JSON.
  static std::shared_ptr<const Template> FromFile(const std::filesystem::path& file, std::string source);

  const Json& Tree() const { return tree_; }
  const std::string& Source() const { return source_; }

 private:
  Json tree_;
  std::string source_;
};

/// Builds the template under `parent` (a root when null) in the current engine's scene or the parent's.
SceneObject& Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
/// Copies a live object with its subtree under `parent` (a root when null).
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// Builds a list of root nodes into `scene`; references are scene paths ("UIRoot/Panel"). Every root's
/// creation hooks run only after all of them are built.
std::vector<SceneObject*> InstantiateRoots(Scene& scene, const Json& roots, const std::string& source);
/// The template of a live object. Throws TemplateError when it references something outside itself.
Json Capture(const SceneObject& object);
/// Builds the template inactive in a scratch scene and throws on any error; runs no hook.
void CheckTemplate(const Template& tmpl);

}  // namespace engine
