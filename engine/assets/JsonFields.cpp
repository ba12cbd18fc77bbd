/*
 * Writes a JSON object's values into reflected fields, key by key. applyJsonFields looks up each
 * key in the Reflector and hands the value to applyOne, which picks a reader by the kind of access
 * the entry holds. Nested records go back through applyJsonFields with a longer error location.
 * The readers check the JSON type before converting, and a mismatch leaves through fail as an
 * AssetError. Nothing is rolled back, so fields written before the error keep their new values.
 */
#include "engine/assets/JsonFields.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Ref.h"

namespace tf {
namespace {

using json = nlohmann::json;

// Builds messages such as: record: field "speed": expected a number, got "fast". Being noreturn,
// it lets callers use the value after a failed check without an else branch.
[[noreturn]] void fail(const JsonFieldContext& ctx, std::string_view field, const std::string& what) {
  throw AssetError(ctx.where + ": field \"" + std::string(field) + "\": " + what);
}

// Whole numbers pass as well, so 3 reads as 3.0f. The vector and colour readers use this for their
// parts, so a bad part is reported under the whole field's name.
float number(const json& j, const JsonFieldContext& ctx, std::string_view f) {
  if (!j.is_number()) fail(ctx, f, "expected a number, got " + j.dump());
  return j.get<float>();
}

// A number written with a fraction is refused even when it is whole: 3 is accepted, 3.0 is not.
void read(const json& j, int& v, const JsonFieldContext& ctx, std::string_view f) {
  if (!j.is_number_integer()) fail(ctx, f, "expected an integer, got " + j.dump());
  v = j.get<int>();
}
void read(const json& j, float& v, const JsonFieldContext& ctx, std::string_view f) { v = number(j, ctx, f); }
void read(const json& j, bool& v, const JsonFieldContext& ctx, std::string_view f) {
  if (!j.is_boolean()) fail(ctx, f, "expected true or false, got " + j.dump());
  v = j.get<bool>();
}
void read(const json& j, std::string& v, const JsonFieldContext& ctx, std::string_view f) {
  if (!j.is_string()) fail(ctx, f, "expected a text, got " + j.dump());
  v = j.get<std::string>();
}
void read(const json& j, Vec2& v, const JsonFieldContext& ctx, std::string_view f) {
  if (j.is_array() && j.size() == 2) {
    v = {number(j[0], ctx, f), number(j[1], ctx, f)};
  } else if (j.is_object()) {
    // In the object form a missing part becomes 0 rather than keeping the old value: {"x": 5}
    // gives (5, 0).
    v = {number(j.value("x", json(0)), ctx, f), number(j.value("y", json(0)), ctx, f)};
  } else {
    fail(ctx, f, "expected [x, y], got " + j.dump());
  }
}
void read(const json& j, Vec3& v, const JsonFieldContext& ctx, std::string_view f) {
  if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
    // Two numbers are enough for a 2D position: [1, 2] gives (1, 2, 0).
    v = {number(j[0], ctx, f), number(j[1], ctx, f), j.size() == 3 ? number(j[2], ctx, f) : 0.0f};
  } else if (j.is_object()) {
    v = {number(j.value("x", json(0)), ctx, f), number(j.value("y", json(0)), ctx, f),
         number(j.value("z", json(0)), ctx, f)};
  } else {
    fail(ctx, f, "expected [x, y, z], got " + j.dump());
  }
}
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Takes three or four numbers, stored as given without scaling or clamping, or a hex text whose
// byte pairs are scaled to 0..1. Alpha is 1 when left out.
void read(const json& j, Color& v, const JsonFieldContext& ctx, std::string_view f) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    v = {number(j[0], ctx, f), number(j[1], ctx, f), number(j[2], ctx, f), j.size() == 4 ? number(j[3], ctx, f) : 1.0f};
    return;
  }
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // The two accepted lengths guarantee complete digit pairs, so the loop below cannot index past
    // the text.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      // "#ff8000" has 7 characters, so i runs from 0 to 2 and gives 1, 128/255 (about 0.5) and 0,
      // while c[3] keeps its 1. With 9 characters a fourth round reads alpha.
      for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        ok = ok && hi >= 0 && lo >= 0;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      // A bad digit makes hexDigit return -1 and leaves a meaningless channel in c, so c is used
      // only when every pair was valid. Otherwise control falls through to the error below.
      if (ok) {
        v = {c[0], c[1], c[2], c[3]};
        return;
      }
    }
  }
  fail(ctx, f, "expected [r, g, b, a] or \"#rrggbb\", got " + j.dump());
}
template <class T> void read(const json& j, std::vector<T>& v, const JsonFieldContext& ctx, std::string_view f) {
  if (!j.is_array()) fail(ctx, f, "expected an array, got " + j.dump());
  // The old contents are replaced, not merged, and each element starts from its default before it
  // is read.
  v.assign(j.size(), T{});
  for (std::size_t i = 0; i < j.size(); ++i) read(j[i], v[i], ctx, f);
}

// Null clears the reference. Otherwise the text must start with "@", which is cut off before the
// resolver sees it but kept in the error messages.
void readRef(const json& j, const RefAccess& r, const JsonFieldContext& ctx, std::string_view f) {
  if (j.is_null()) {
    r.assign(nullptr);
    return;
  }
  if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0)
    fail(ctx, f, "expected a reference \"@path\" or null, got " + j.dump());
  if (!ctx.resolve) fail(ctx, f, "references are not allowed here");
  const std::string path = j.get<std::string>();
  Object* o = ctx.resolve(path.substr(1));
  if (!o) fail(ctx, f, "no object or component at \"" + path + "\"");
  // The resolver knows nothing of the field's type; assign does that check and reports a mismatch
  // by returning false.
  if (!r.assign(o)) fail(ctx, f, "\"" + path + "\" is not of the field's type");
}

// Returns null for JSON null; otherwise loads by the type the field asks for, not by anything in
// the text. "asset:Icons/Key" loads the path "Icons/Key".
std::shared_ptr<const void> readAsset(const json& j, const AssetAccess& a, const JsonFieldContext& ctx,
                                      std::string_view f) {
  if (j.is_null()) return nullptr;
  static constexpr std::string_view kPrefix = "asset:";
  if (!j.is_string() || j.get<std::string>().rfind(kPrefix, 0) != 0)
    fail(ctx, f, "expected an asset \"asset:Path\" or null, got " + j.dump());
  if (!ctx.assets) fail(ctx, f, "assets are not allowed here");
  const std::string path = j.get<std::string>().substr(kPrefix.size());
  try {
    return ctx.assets->loadAny(a.type, path);
  } catch (const AssetError& e) {
    // Thrown again with the field's location in front, so the message names both the place that
    // uses the asset and what went wrong inside it.
    fail(ctx, f, e.what());
  }
}

// A new kind of access needs its own branch here, or it ends in the last one and is reported as an
// animation cue.
void applyOne(const json& value, const FieldEntry& e, const JsonFieldContext& ctx) {
  const std::string_view f = e.name;
  std::visit(
      [&](const auto& access) {
        using A = std::decay_t<decltype(access)>;
        if constexpr (std::is_same_v<A, ValuePtr>) {
          std::visit([&](auto* p) { read(value, *p, ctx, f); }, access);
        } else if constexpr (std::is_same_v<A, RefAccess>) {
          readRef(value, access, ctx, f);
        } else if constexpr (std::is_same_v<A, RefListAccess>) {
          if (!value.is_array()) fail(ctx, f, "expected an array of references");
          // The list takes the JSON array's length first, so that every index used below has a
          // slot.
          access.resize(value.size());
          for (std::size_t i = 0; i < value.size(); ++i) readRef(value[i], access.at(i), ctx, f);
        } else if constexpr (std::is_same_v<A, AssetAccess>) {
          if (access.list) {
            if (!value.is_array()) fail(ctx, f, "expected an array of assets");
            access.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) access.set(i, readAsset(value[i], access, ctx, f));
          } else {
            access.set(0, readAsset(value, access, ctx, f));
          }
        } else if constexpr (std::is_same_v<A, RecordAccess>) {
          // The copy keeps strictness, assets and resolver for the nested record and only extends
          // the location, for example with: , in "items".
          JsonFieldContext inner = ctx;
          inner.where = ctx.where + ", in \"" + std::string(f) + "\"";
          if (access.list) {
            if (!value.is_array()) fail(ctx, f, "expected an array of records");
            access.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
              // Each element gets a fresh Reflector, so keys are looked up only among the entries
              // of the record being filled.
              Reflector r;
              access.visit(i, r);
              applyJsonFields(value[i], r, inner);
            }
          } else {
            Reflector r;
            access.visit(0, r);
            applyJsonFields(value, r, inner);
          }
        } else {
          fail(ctx, f, "is an animation cue, not a field");
        }
      },
      e.access);
}

}  // namespace

// Walks the JSON keys, not the fields, so a field without a key keeps its present value. Callers
// rely on this for defaults.
void applyJsonFields(const nlohmann::json& object, const Reflector& fields, const JsonFieldContext& ctx) {
  if (!object.is_object()) throw AssetError(ctx.where + ": expected an object, got " + object.dump());
  for (auto it = object.begin(); it != object.end(); ++it) {
    const FieldEntry* e = fields.find(it.key());
    if (!e) {
      if (ctx.strict) fail(ctx, it.key(), "no such field");
      continue;
    }
    applyOne(it.value(), *e, ctx);
  }
}

}  // namespace tf
