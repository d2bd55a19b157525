#include "engine/assets/Template.h"

#include <unordered_map>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw TemplateError(where + ": " + what);
}

std::string Join(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "/" + name;
}

glm::vec3 ReadVector(const Json& j, glm::vec3 fallback, const std::string& where, const char* key) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3))
    Fail(where, std::string(key) + ": expected [x, y] or [x, y, z]");
  for (auto& n : j)
    if (!n.is_number()) Fail(where, std::string(key) + ": expected numbers");
  return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : fallback.z};
}

// Builds trees from JSON and binds their references once every object exists.
class Builder : public RefReader {
 public:
  Builder(Scene& scene, std::string source) : scene_(scene), source_(std::move(source)) {}

  /// Outer targets, for copies: {"$outer": i} names one.
  std::vector<std::pair<Ref<SceneObject>, Ref<Component>>> outers;
  /// Every built object in build order, for copies: {"$node": i} names one.
  std::vector<SceneObject*> built;

  SceneObject& BuildRoot(const Json& node, SceneObject* parent, const std::string& defaultName,
                         bool& active) {
    SceneObject* made = nullptr;
    try {
      made = &Build(node, parent, "", defaultName, true, active);
    } catch (...) {
      if (!built.empty()) built.front()->Destroy();
      throw;
    }
    return *made;
  }

  /// Reads every field, binds references and runs the checks; destroys the built roots on failure.
  void Finish(const std::vector<SceneObject*>& roots) {
    try {
      for (Job& job : jobs_) {
        JsonReader r(job.where);
        r.Set<RefReader>(this);
        r.Read(job.fields, static_cast<Reflected&>(*job.component));
      }
      for (PendingRef& p : refs_) Bind(p);
      for (auto& check : checks_) check();
    } catch (...) {
      for (SceneObject* r : roots) r->Destroy();
      throw;
    }
  }

  /// Object references resolve against this root ("" names it), or against the roots of a scene.
  SceneObject* base = nullptr;
  std::vector<SceneObject*> forest;

  void DecodeRef(const Json& json, std::string where, ComponentFits fits, Bind bind) override {
    refs_.push_back({json, std::move(where), fits, std::move(bind)});
  }
  void AfterBinding(std::function<void()> check) override { checks_.push_back(std::move(check)); }

 private:
  struct Job {
    Component* component;
    Json fields;
    std::string where;
  };
  struct PendingRef {
    Json json;
    std::string where;
    ComponentFits fits;
    Bind bind;
  };

  SceneObject& Build(const Json& node, SceneObject* parent, const std::string& parentPath,
                     const std::string& defaultName, bool isRoot, bool& rootActive) {
    // Until the node's name is known, errors name its parent.
    std::string here = source_ + (parentPath.empty() ? "" : ": " + parentPath);
    if (!node.is_object()) Fail(here, "expected an object");
    std::string name = defaultName;
    if (auto it = node.find("name"); it != node.end()) {
      if (!it->is_string()) Fail(here, "name: expected a string");
      name = it->get<std::string>();
    }
    std::string path = Join(parentPath, name);
    std::string where = source_ + ": " + path;
    static const char* const kKeys[] = {"name",     "active", "layer",      "position",
                                        "rotation", "scale",  "components", "children"};
    for (auto& [key, value] : node.items()) {
      bool known = false;
      for (const char* k : kKeys) known = known || key == k;
      if (!known && !(key.size() > 0 && key[0] == '$')) Fail(where, "unknown key \"" + key + "\"");
    }
    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) Fail(where, "active: expected true or false");
      active = it->get<bool>();
    }

    SceneObject& obj = scene_.Create(name, parent);
    built.push_back(&obj);
    if (isRoot) {
      obj.SetActive(false);  // the holder: nothing below it wakes until every field is read
      rootActive = active;
    } else if (!active) {
      obj.SetActive(false);
    }
    if (auto it = node.find("layer"); it != node.end()) {
      if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31)
        Fail(where, "layer: expected an integer from 0 to 31");
      obj.SetLayer(it->get<int>());
    }
    if (auto it = node.find("position"); it != node.end())
      obj.SetLocalPosition(ReadVector(*it, glm::vec3(0), where, "position"));
    if (auto it = node.find("rotation"); it != node.end()) {
      if (!it->is_number()) Fail(where, "rotation: expected a number");
      obj.SetLocalRotation(it->get<float>());
    }
    if (auto it = node.find("scale"); it != node.end())
      obj.SetLocalScale(ReadVector(*it, glm::vec3(1), where, "scale"));

    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) Fail(where, "components: expected an array");
      for (size_t i = 0; i < it->size(); ++i) {
        const Json& c = (*it)[i];
        std::string at = where + ": components[" + std::to_string(i) + "]";
        if (!c.is_object()) Fail(at, "expected an object");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) Fail(at, "expected a \"type\" name");
        std::string typeName = type->get<std::string>();
        if (!ComponentTypes::Find(typeName)) Fail(at, "unknown component type \"" + typeName + "\"");
        Component& made = obj.AddByName(typeName);
        Json fields = Json::object();
        for (auto& [key, value] : c.items()) {
          if (key == "type") continue;
          if (key == "enabled") {
            if (!value.is_boolean()) Fail(at, "enabled: expected true or false");
            made.SetEnabled(value.get<bool>());
            continue;
          }
          fields[key] = value;
        }
        jobs_.push_back({&made, std::move(fields), where + " (" + typeName + ")"});
      }
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) Fail(where, "children: expected an array");
      for (const Json& child : *it) Build(child, &obj, path, "Object", false, rootActive);
    }
    return obj;
  }

  SceneObject* FindPath(const std::string& path, const std::string& where) const {
    std::string_view rest = path;
    for (std::string_view p = path; !p.empty();) {
      size_t slash = p.find('/');
      if (p.substr(0, slash) == "..") Fail(where, "the path \"" + path + "\" leaves the template");
      p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    }
    if (base) return base->Find(rest);
    size_t slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    for (SceneObject* r : forest)
      if (r->Name() == head) {
        if (slash == std::string_view::npos) return r;
        if (SceneObject* o = r->Find(rest.substr(slash + 1))) return o;
      }
    return nullptr;
  }

  void Bind(PendingRef& p) {
    SceneObject* obj = nullptr;
    Component* comp = nullptr;
    std::string named;
    const Json* path = &p.json;
    if (p.json.is_object() && p.json.contains("path")) path = &p.json["path"];
    if (path->is_string()) {
      named = path->get<std::string>();
      obj = FindPath(named, p.where);
      if (!obj) Fail(p.where, "no object at \"" + named + "\"");
      if (named.empty()) named = obj->Name();
    } else if (p.json.is_object() && p.json.contains("$outer")) {
      const Json& i = p.json["$outer"];
      if (!i.is_number_unsigned() || i.get<size_t>() >= outers.size()) Fail(p.where, "bad outer reference");
      auto& [o, c] = outers[i.get<size_t>()];
      if (!o) return;  // gone meanwhile: the field stays empty
      obj = o.Get();
      comp = c.GetOrNull();
      named = obj->Path();
    } else if (p.json.is_object() && p.json.contains("$node")) {
      const Json& i = p.json["$node"];
      if (!i.is_number_unsigned() || i.get<size_t>() >= built.size()) Fail(p.where, "bad node reference");
      obj = built[i.get<size_t>()];
      named = obj->Path();
    } else {
      Fail(p.where, "expected a path");
    }
    if (p.fits && !comp) {
      if (auto idx = p.json.is_object() ? p.json.find("$component") : p.json.end();
          p.json.is_object() && idx != p.json.end()) {
        if (!idx->is_number_unsigned() || idx->get<size_t>() >= obj->Components().size())
          Fail(p.where, "bad component index");
        comp = obj->Components()[idx->get<size_t>()].get();
      } else {
        for (auto& c : obj->Components())
          if (!c->IsDestroyed() && p.fits(*c)) {
            comp = c.get();
            break;
          }
      }
      if (!comp || !p.fits(*comp)) Fail(p.where, "\"" + named + "\" has no component of the field's type");
    }
    p.bind(Ref<SceneObject>(obj), comp);
  }

  Scene& scene_;
  std::string source_;
  std::vector<Job> jobs_;
  std::vector<PendingRef> refs_;
  std::vector<std::function<void()>> checks_;
};

// Writes live trees as templates. For a copy, references name built objects by their order and outer
// targets by a table; for a file, they are paths and an outer target is an error.
class Capturer : public RefWriter {
 public:
  explicit Capturer(bool forCopy) : forCopy_(forCopy) {}

  std::vector<std::pair<Ref<SceneObject>, Ref<Component>>> outers;

  Json Capture(const SceneObject& root) {
    Index(root, "");
    return Write(root);
  }

  Json EncodeRef(const SceneObject& object, const Component* component, ComponentFits fits) override {
    auto it = index_.find(&object);
    if (it == index_.end()) {
      if (!forCopy_) throw TemplateError(object.Path() + ": outside the captured tree");
      outers.emplace_back(Ref<SceneObject>(const_cast<SceneObject*>(&object)),
                          Ref<Component>(const_cast<Component*>(component)));
      return Json{{"$outer", outers.size() - 1}};
    }
    // The component's place, when the first fitting one on the object is another.
    std::optional<size_t> place;
    if (component) {
      size_t i = 0, first = SIZE_MAX;
      for (auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (first == SIZE_MAX && fits(*c)) first = i;
        if (c.get() == component && i != first) place = i;
        ++i;
      }
    }
    Json out = forCopy_ ? Json{{"$node", it->second.order}} : Json(it->second.path);
    if (place) {
      if (!forCopy_) out = Json{{"path", it->second.path}};
      out["$component"] = *place;
    }
    return out;
  }

 private:
  struct Place {
    size_t order;
    std::string path;
  };

  void Index(const SceneObject& o, const std::string& path) {
    size_t order = index_.size();
    index_[&o] = {order, path};
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      const SceneObject& c = *o.Child(i);
      if (!c.IsDestroyed()) Index(c, Join(path, c.Name()));
    }
  }

  Json Write(const SceneObject& o) {
    Json node = Json::object();
    node["name"] = o.Name();
    node["active"] = o.ActiveSelf();
    node["layer"] = o.Layer();
    glm::vec3 p = o.LocalPosition(), s = o.LocalScale();
    node["position"] = {p.x, p.y, p.z};
    node["rotation"] = o.LocalRotation();
    node["scale"] = {s.x, s.y, s.z};
    Json comps = Json::array();
    for (auto& c : o.Components()) {
      if (c->IsDestroyed()) continue;
      std::string type(c->TypeName());
      if (!ComponentTypes::Find(type))
        throw TemplateError(c->Path() + ": the type is not registered, so it cannot be copied");
      JsonWriter w;
      w.Set<RefWriter>(this);
      Json fields = w.Write(static_cast<const Reflected&>(*c));
      Json entry = {{"type", type}, {"enabled", c->Enabled()}};
      for (auto& [k, v] : fields.items()) entry[k] = v;
      comps.push_back(std::move(entry));
    }
    node["components"] = std::move(comps);
    Json children = Json::array();
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (!o.Child(i)->IsDestroyed()) children.push_back(Write(*o.Child(i)));
    node["children"] = std::move(children);
    return node;
  }

  bool forCopy_;
  std::unordered_map<const SceneObject*, Place> index_;
};

Scene& SceneFor(SceneObject* parent) { return parent ? parent->Owner() : Engine::Current().GetScene(); }

SceneObject& Make(Builder& b, const Json& tree, SceneObject* parent, const std::string& defaultName) {
  bool active = true;
  SceneObject& root = b.BuildRoot(tree, parent, defaultName, active);
  b.base = &root;
  b.Finish({&root});
  root.SetActive(active);
  return root;
}

}  // namespace

Template::Template(Json tree, std::string source) : tree_(std::move(tree)), source_(std::move(source)) {}

std::shared_ptr<const Template> Template::FromFile(const std::filesystem::path& file, std::string source) {
  try {
    return std::make_shared<const Template>(ReadJsonFile(file), std::move(source));
  } catch (const TemplateError&) {
    throw;
  } catch (const std::exception& e) {
    throw TemplateError(e.what());
  }
}

SceneObject& Instantiate(const Template& tmpl, SceneObject* parent) {
  Builder b(SceneFor(parent), tmpl.Source());
  return Make(b, tmpl.Tree(), parent, std::filesystem::path(tmpl.Source()).stem().string());
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  Capturer c(true);
  Json tree = c.Capture(original);
  Builder b(parent ? parent->Owner() : original.Owner(), "copy of " + original.Path());
  b.outers = std::move(c.outers);
  return Make(b, tree, parent, original.Name());
}

std::vector<SceneObject*> InstantiateRoots(Scene& scene, const Json& roots, const std::string& source) {
  if (!roots.is_array()) throw TemplateError(source + ": expected an array of root objects");
  Builder b(scene, source);
  std::vector<SceneObject*> made;
  std::vector<bool> active;
  try {
    for (const Json& node : roots) {
      bool a = true;
      made.push_back(&b.BuildRoot(node, nullptr, "Object", a));
      b.built.clear();  // each root cleans up only its own tree on failure
      active.push_back(a);
    }
  } catch (...) {
    for (SceneObject* r : made) r->Destroy();
    throw;
  }
  b.forest = made;
  b.Finish(made);
  for (size_t i = 0; i < made.size(); ++i) made[i]->SetActive(active[i]);
  return made;
}

Json Capture(const SceneObject& object) {
  Capturer c(false);
  return c.Capture(object);
}

void CheckTemplate(const Template& tmpl) {
  Scene scratch;
  Builder b(scratch, tmpl.Source());
  bool active = true;
  SceneObject& root = b.BuildRoot(tmpl.Tree(), nullptr, "Object", active);
  b.base = &root;
  b.Finish({&root});
}

}  // namespace engine
