/*
 * Turns prefab JSON into a template tree in two passes. The first creates objects and components
 * recursively and queues each component's "fields"; the second applies the queued fields once the
 * whole tree stands. That order lets a reference point to an object that comes later in the JSON.
 * Errors leave as AssetError with the prefab's path and, where known, the object and component.
 */
#include "engine/assets/PrefabLoader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace tf {
namespace {

using json = nlohmann::json;

// Field values waiting for the second pass. Both pointers are borrowed: the component belongs to
// the tree being built and the JSON to the document held by PrefabLoader::load.
struct PendingFields {
  Component* component;
  const json* fields;
  std::string where;
};

class Builder {
 public:
  Builder(Engine& engine, std::string path) : engine_(engine), path_(std::move(path)) {}

  // root_ must be set before the loop, because resolve starts its search there. A Builder serves
  // one build, since pending_ is not cleared.
  std::unique_ptr<GameObject> build(const json& node) {
    std::unique_ptr<GameObject> root = object(node, nullptr);
    root_ = root.get();
    for (const PendingFields& p : pending_) {
      Reflector r(p.component);
      p.component->reflect(r);
      // Strict, so a misspelt field name fails the load instead of being ignored.
      JsonFieldContext ctx{p.where, true, &engine_.assets(), [this](const std::string& s) { return resolve(s); }};
      applyJsonFields(*p.fields, r, ctx);
    }
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw AssetError("prefab \"" + path_ + "\": " + what); }

  // Creates one object with its subtree. The remaining keys are applied on top of either a new
  // object or a copy of a nested prefab, so they act as overrides for the latter.
  std::unique_ptr<GameObject> object(const json& node, GameObject* parent) {
    if (!node.is_object()) fail("an object entry is not a JSON object");
    std::unique_ptr<GameObject> go;
    if (node.contains("prefab")) {
      if (!node["prefab"].is_string()) fail("\"prefab\" must be a path");
      // The nested prefab is loaded as an asset of its own, and only its copy is changed here;
      // pending_ receives just the components listed in this document.
      auto nested = engine_.assets().load<Prefab>(node["prefab"].get<std::string>());
      go = engine_.scene().instantiateTemplate(nested->root());
    } else {
      go = engine_.scene().createTemplate(node.value("name", std::string("GameObject")));
    }
    GameObject& g = *go;
    if (node.contains("name")) g.setName(text(node["name"], "name"));
    // Taken after setName, so errors show the overriding name rather than the nested prefab's.
    const std::string where = "object \"" + g.name() + "\"";
    if (node.contains("active")) {
      if (!node["active"].is_boolean()) fail(where + ": \"active\" must be true or false");
      g.setActive(node["active"].get<bool>());
    }
    if (node.contains("layer")) g.setLayer(layer(node["layer"], where));
    if (node.contains("sortingLayer")) g.setSortingLayer(text(node["sortingLayer"], "sortingLayer"));
    if (node.contains("transform")) transform(node["transform"], g, where);
    if (node.contains("components")) {
      const json& list = node["components"];
      if (!list.is_array()) fail(where + ": \"components\" must be an array");
      for (const json& c : list) component(c, g, where);
    }
    if (node.contains("children")) {
      const json& list = node["children"];
      if (!list.is_array()) fail(where + ": \"children\" must be an array");
      // A child is complete with its own descendants before it is attached.
      for (const json& c : list) g.appendTemplateChild(object(c, &g));
    }
    (void)parent;
    return go;
  }

  std::string text(const json& j, const char* key) const {
    if (!j.is_string()) fail(std::string("\"") + key + "\" must be a text");
    return j.get<std::string>();
  }

  // A number must lie in 0 to kLayerCount - 1; a name is looked up in the project settings, where
  // a negative index means unknown.
  int layer(const json& j, const std::string& where) const {
    if (j.is_number_integer()) {
      const int l = j.get<int>();
      if (l < 0 || l >= ProjectSettings::kLayerCount) fail(where + ": layer " + std::to_string(l) + " out of range");
      return l;
    }
    if (j.is_string()) {
      const int l = engine_.settings().layerIndex(j.get<std::string>());
      if (l < 0) fail(where + ": unknown layer \"" + j.get<std::string>() + "\"");
      return l;
    }
    fail(where + ": layer must be a name or a number");
  }

  // Values starts from the object's current transform, so keys left out keep what a nested prefab
  // brought. {"rotation": 90} on a copy at (1, 2, 0) turns it and leaves it there. Assets and
  // references have no place here, hence the two nulls.
  void transform(const json& t, GameObject& g, const std::string& where) {
    struct Values {
      Vec3 position;
      float rotation = 0;
      Vec3 scale{1, 1, 1};
      void reflect(Reflector& r) {
        r.field("position", position);
        r.field("rotation", rotation);
        r.field("scale", scale);
      }
    } v{g.transform().localPosition(), g.transform().localRotation(), g.transform().localScale()};
    Reflector r;
    v.reflect(r);
    applyJsonFields(t, r,
                    JsonFieldContext{"prefab \"" + path_ + "\", " + where + ", transform", true, nullptr, nullptr});
    g.transform().setLocalPosition(v.position);
    g.transform().setLocalRotation(v.rotation);
    g.transform().setLocalScale(v.scale);
  }

  void component(const json& c, GameObject& g, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      fail(where + ": a component entry needs a \"type\"");
    const std::string type = c["type"].get<std::string>();
    const ComponentType* t = engine_.components().find(type);
    if (!t) fail(where + ": unknown component type \"" + type + "\"");
    Component& comp = g.addComponent(*t);
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean()) fail(where + ": \"enabled\" must be true or false");
      comp.setEnabled(c["enabled"].get<bool>());
    }
    // Catches a field written beside "type" instead of inside "fields", which would otherwise be
    // dropped silently.
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
        fail(where + ", component \"" + type + "\": unknown key \"" + it.key() + "\" (fields go in \"fields\")");
    // Only queued, since the objects its references name may not exist yet. The stored pointer
    // looks into the parsed document, so that must not be changed or destroyed before build ends.
    if (c.contains("fields"))
      pending_.push_back({&comp, &c["fields"], "prefab \"" + path_ + "\", " + where + ", component \"" + type + "\""});
  }

  // Takes the reference without its "@". "Arm/Hand:AudioSource" finds the object Arm/Hand and then
  // its AudioSource; "Arm/Hand" gives the object itself. An empty path means the root, so
  // ":AudioSource" is a component on the root. Null, for a missing object or component, becomes an
  // error in the field reader.
  Object* resolve(const std::string& ref) const {
    const std::size_t colon = ref.find(':');
    const std::string objectPath = ref.substr(0, colon);
    GameObject* go = objectPath.empty() ? root_ : root_->find(objectPath);
    if (!go || colon == std::string::npos) return go;
    return go->getComponent(std::string_view(ref).substr(colon + 1));
  }

  Engine& engine_;
  std::string path_;
  GameObject* root_ = nullptr;
  std::vector<PendingFields> pending_;
};

}  // namespace

// Returns null when there is no such file and throws when its content is unusable.
std::shared_ptr<const Prefab> PrefabLoader::load(Engine& engine, const std::string& path) {
  const std::optional<std::string> text = engine.assets().readFile(path + ".prefab");
  if (!text) return nullptr;
  // Has to outlive b.build, which keeps pointers into it.
  const json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded()) throw AssetError("prefab \"" + path + "\": malformed JSON");
  Builder b(engine, path);
  return std::make_shared<const Prefab>(path, b.build(doc));
}

}  // namespace tf
