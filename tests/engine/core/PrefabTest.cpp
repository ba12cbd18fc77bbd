/*
 * Checks how prefabs, text assets and JSON records are read from fixture files and turned into
 * live objects. Component types must be registered under the names the files use before a prefab
 * is loaded. Their reflect methods then tie each key to a member, and instantiating copies the
 * values and points references at the new objects. The rest covers error messages, asynchronous
 * loading, and when shared assets are let go.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

struct Attack {
  std::string name;
  int damage = 1;
  void reflect(Reflector& r) {
    r.field("name", name);
    r.field("damage", damage);
  }
};

// Holds one member for each kind of value a prefab can fill: numbers, text, colour, vector,
// references to an object and to a component, lists, nested records and another prefab.
struct Stats : Component {
  float m_JumpForce = 0;
  float speed = 1;
  std::string label;
  Color tint;
  Vec2 offset;
  Ref<GameObject> head;
  Ref<Stats> headStats;
  std::vector<int> drops;
  std::vector<Attack> attacks;
  std::shared_ptr<const Prefab> small;
  // Not reflected, so no asset can set it; it adds up what the Roar cue receives.
  int cueCalls = 0;
  void Roar(int n) { cueCalls += n; }
  void reflect(Reflector& r) override {
    r.field("m_JumpForce", m_JumpForce);
    r.field("speed", speed);
    r.field("label", label);
    r.field("tint", tint);
    r.field("offset", offset);
    r.field("head", head);
    r.field("headStats", headStats);
    r.field("drops", drops);
    r.records("attacks", attacks);
    r.field("small", small);
    // Binds a method by name instead of a value, so that it can be looked up and called with an
    // argument.
    r.cue("Roar", &Stats::Roar);
  }
};

EngineConfig fixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/engine";
  c.seed = 1;
  return c;
}

// Returns an empty string when the load succeeds, so a text search on the result fails the test in
// that case too. Exceptions of other types pass through.
std::string errorOf(Engine& e, const std::string& path) {
  try {
    e.assets().load<Prefab>(path);
  } catch (const AssetError& err) {
    return err.what();
  }
  return "";
}

namespace outer::inner {
struct Marker : Component {};
}  // namespace outer::inner

}  // namespace

TEST(Prefabs, ClassesRegisteredUnderTheirOwnNamesWithoutNamespacesBuildFromPrefabs) {
  Engine e(fixtures());
  e.components().addByClassName<Stats, outer::inner::Marker>();
  ASSERT_NE(e.components().find("Marker"), nullptr);
  // The class sits in nested namespaces but is found under its bare name; comparing types proves
  // that the name leads to the right class.
  EXPECT_EQ(e.components().find("Marker")->type, std::type_index(typeid(outer::inner::Marker)));
  GameObject& go = e.assets().load<Prefab>("Prefabs/Creature")->instantiate(e.scene());
  EXPECT_NE(go.getComponent<Stats>(), nullptr);
}

TEST(Prefabs, FieldsReferencesAndNestedPrefabs) {
  Engine e(fixtures());
  e.components().add<Stats>("Stats");
  auto prefab = e.assets().load<Prefab>("Prefabs/Creature");
  GameObject& go = prefab->instantiate(e.scene());

  EXPECT_EQ(go.name(), "Creature");
  EXPECT_EQ(go.layer(), 9);
  EXPECT_EQ(go.sortingLayer(), "Foreground");
  EXPECT_FLOAT_EQ(go.transform().localRotation(), 30);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, -1);
  auto* s = go.getComponent<Stats>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->m_JumpForce, 400);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_EQ(s->label, "wolf");
  // Colour channels are stored as fractions, so an alpha of 128 out of 255 is about 0.502.
  EXPECT_NEAR(s->tint.a, 128.0f / 255, 1e-6f);
  EXPECT_EQ(s->offset, (Vec2{1, 2}));
  EXPECT_EQ(s->drops, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(s->attacks.size(), 2u);
  EXPECT_EQ(s->attacks[0].damage, 10);
  EXPECT_EQ(s->attacks[1].damage, 1);  // a missing key keeps its default

  GameObject* head = go.find("Body/Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(s->head.get(), head);  // points into the instance, not the template
  EXPECT_EQ(s->headStats.get(), head->getComponent<Stats>());
  EXPECT_FALSE(head->activeSelf());
  EXPECT_FALSE(head->getComponent<Stats>()->enabled());
  // Equal pointers show that the field shares the cached asset and did not load a copy of its own.
  EXPECT_EQ(s->small, e.assets().load<Prefab>("Prefabs/Small"));

  GameObject* pup = go.find("Pup");
  ASSERT_NE(pup, nullptr);
  EXPECT_EQ(pup->getComponent<Stats>()->label, "small");
  EXPECT_FLOAT_EQ(pup->transform().localPosition().x, 3);

  // Two instances are independent copies.
  GameObject& second = prefab->instantiate(e.scene());
  // The first instance must keep its 2.5; a change there would mean both share state with the
  // template.
  second.getComponent<Stats>()->speed = 9;
  EXPECT_FLOAT_EQ(s->speed, 2.5f);

  Reflector r(s);
  s->reflect(r);
  const FieldEntry* roar = r.find("Roar");
  ASSERT_NE(roar, nullptr);
  // Calls the method through its reflected entry; the leading 3 is the integer that Roar adds to
  // its count.
  std::get<CueAccess>(roar->access).call(CueArg{3, 0, ""});
  EXPECT_EQ(s->cueCalls, 3);
}

TEST(Prefabs, ErrorsNameThePrefabAndTheField) {
  Engine e(fixtures());
  e.components().add<Stats>("Stats");
  const std::string badField = errorOf(e, "Prefabs/BadField");
  EXPECT_NE(badField.find("Prefabs/BadField"), std::string::npos) << badField;
  // A key that matches no field is an error, unlike a missing key, which keeps the default. The
  // message also names the object, so a spelling slip can be found in a deep prefab.
  EXPECT_NE(badField.find("m_JumpForse"), std::string::npos) << badField;
  EXPECT_NE(badField.find("Leg"), std::string::npos) << badField;
  const std::string badType = errorOf(e, "Prefabs/BadType");
  EXPECT_NE(badType.find("NoSuchThing"), std::string::npos) << badType;
  const std::string badRef = errorOf(e, "Prefabs/BadRef");
  EXPECT_NE(badRef.find("@Missing/Part"), std::string::npos) << badRef;
  const std::string missing = errorOf(e, "Prefabs/Nowhere");
  EXPECT_NE(missing.find("Prefabs/Nowhere"), std::string::npos) << missing;
  // A path that climbs out of the asset root is refused with the same error type as a bad asset.
  EXPECT_THROW(e.assets().load<TextAsset>("../escape"), AssetError);
}

TEST(AssetLoading, AsyncCompletesOnALaterFrame) {
  Engine e(fixtures());
  e.frame();
  auto request = e.assets().loadAsync<TextAsset>("Note");
  EXPECT_FALSE(request.isDone());
  // The asset does not count as loaded until the frame that completes the request.
  EXPECT_FALSE(e.assets().isLoaded(typeid(TextAsset), "Note"));
  e.frame();
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.asset()->text, "hello\n");

  auto missing = e.assets().loadAsync<TextAsset>("Nope");
  e.frame();
  EXPECT_TRUE(missing.isDone());
  // An asynchronous failure does not throw: the request finishes with no asset and an error text,
  // so callers must check it.
  EXPECT_FALSE(missing.asset());
  EXPECT_NE(missing.error().find("Nope"), std::string::npos);
}

TEST(AssetLoading, ReleasesOnlyWhatNothingHolds) {
  Engine e(fixtures());
  e.components().add<Stats>("Stats");
  auto note = e.assets().load<TextAsset>("Note");
  EXPECT_EQ(note, e.assets().load<TextAsset>("Note"));  // one shared copy
  {
    auto creature = e.assets().load<Prefab>("Prefabs/Creature");
    // The three are the note, the creature and the small prefab that the creature refers to.
    EXPECT_EQ(e.assets().loadedCount(), 3u);  // the creature holds the small prefab too
  }
  // Freeing the creature leaves the small prefab without a holder, and one call must release both.
  // The note stays because a local pointer still holds it.
  EXPECT_EQ(e.assets().releaseUnused(), 2u);  // the creature, and the small one it alone held
  EXPECT_TRUE(e.assets().isLoaded(typeid(TextAsset), "Note"));
  note.reset();
  EXPECT_EQ(e.assets().releaseUnused(), 1u);
  EXPECT_EQ(e.assets().loadedCount(), 0u);
}

TEST(JsonRecords, MissingKeysKeepDefaultsAndWrongTypesFail) {
  std::string error;
  // Unlike prefab fields, unknown keys in a record are ignored. A value of the wrong type gives no
  // record and names the field, and broken JSON gives no record either.
  auto a = JsonRecord::parse<Attack>(R"({"name": "tail", "extra": 1})", error);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "tail");
  EXPECT_EQ(a->damage, 1);
  EXPECT_FALSE(JsonRecord::parse<Attack>(R"({"damage": "x"})", error));
  EXPECT_NE(error.find("damage"), std::string::npos);
  EXPECT_FALSE(JsonRecord::parse<Attack>("{", error));
}

}  // namespace tf

namespace tf {

TEST(AssetLoading, LoadAllOfAFolderInNaturalOrder) {
  Engine e(fixtures());
  const auto icons = e.assets().loadAll<Prefab>("Icons");
  ASSERT_EQ(icons.size(), 4u);  // other files are not prefabs
  EXPECT_EQ(icons[0]->path(), "Icons/0");
  EXPECT_EQ(icons[2]->path(), "Icons/2");
  // Numbers in names are compared by value, so 10 comes after 2; plain text order would put it
  // before.
  EXPECT_EQ(icons[3]->path(), "Icons/10");
  EXPECT_TRUE(e.assets().loadAll<Prefab>("Nowhere").empty());
  // This path leads back to the asset root itself, yet it yields an empty list, as a missing
  // folder does, and no exception.
  EXPECT_TRUE(e.assets().loadAll<Prefab>("../engine").empty());
}

}  // namespace tf
