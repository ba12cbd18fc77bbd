/*
 * Turns a sprite's JSON into an immutable Sprite with a single mesh. load() reads the fields into
 * a SpriteFile, then takes one of two ways: an image becomes a textured quad placed by its pivot,
 * while shapes are added one after another to a shared mesh, circles as fans and polygons through
 * Triangulator. Vertices keep the order of the shapes, and each shape's indices are offset by the
 * vertices before it.
 */
#include "engine/render/SpriteLoader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonFields.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Triangulator.h"

#include <cmath>
#include <filesystem>

namespace tf {
namespace {

struct Shape {
  std::vector<Vec2> polygon;
  Vec2 center;
  float radius = 0;
  Color color;
  int segments = 32;
  void reflect(Reflector& r) {
    r.field("polygon", polygon);
    r.field("center", center);
    r.field("radius", radius);
    r.field("color", color);
    r.field("segments", segments);
  }
};

struct SpriteFile {
  std::vector<Shape> shapes;
  std::string image;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  void reflect(Reflector& r) {
    r.records("shapes", shapes);
    r.field("image", image);
    r.field("size", size);
    r.field("pivot", pivot);
  }
};

// Upper limit for a circle's segments, which bounds the vertices a single shape can ask for.
constexpr int kMaxSegments = 256;

void addCircle(Mesh& m, const Shape& s) {
  const std::uint32_t centre = m.add({s.center, s.color, {}});
  for (int i = 0; i < s.segments; ++i) {
    const float a = 2 * mathf::kPi * static_cast<float>(i) / static_cast<float>(s.segments);
    m.add({s.center + Vec2{std::cos(a), std::sin(a)} * s.radius, s.color, {}});
  }
  const auto n = static_cast<std::uint32_t>(s.segments);
  // The modulo closes the fan: with 4 segments the rim is centre + 1 to centre + 4, and the last
  // triangle joins centre + 4 back to centre + 1.
  for (std::uint32_t i = 0; i < n; ++i) m.triangle(centre, centre + 1 + i, centre + 1 + (i + 1) % n);
}

Mesh imageQuad(const SpriteFile& f) {
  Mesh m;
  // Puts the pivot at the origin: size 0.8 by 0.6 with pivot 0.5, 0 gives a quad from (-0.4, 0) to
  // (0.4, 0.6).
  const Vec2 lo{-f.pivot.x * f.size.x, -f.pivot.y * f.size.y};
  const Vec2 hi = lo + f.size;
  const Color white;
  m.addQuad({lo, white, {0, 0}}, {{hi.x, lo.y}, white, {1, 0}}, {hi, white, {1, 1}}, {{lo.x, hi.y}, white, {0, 1}});
  return m;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLoader::load(Assets& assets, const std::string& path) {
  const auto text = assets.readFile(path + ".sprite");
  // No text means a null result, not an error; the checks below throw for a file that was read but
  // is wrong.
  if (!text) return nullptr;
  const std::string where = "sprite \"" + path + "\"";
  // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value and
  // can be reported with the sprite's name.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) throw AssetError(where + ": malformed JSON");
  SpriteFile f;
  Reflector r;
  f.reflect(r);
  applyJsonFields(doc, r, JsonFieldContext{where, true, nullptr, nullptr});

  if (!f.image.empty()) {
    if (!f.shapes.empty()) throw AssetError(where + ": either \"image\" or \"shapes\", not both");
    // Written as a negated "above 0" so that a NaN size is refused too.
    if (!(f.size.x > 0 && f.size.y > 0)) throw AssetError(where + ": an image needs a \"size\" above 0 both ways");
    // With an error code the check does not throw, so a failed lookup ends in the same AssetError
    // as an absent image.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assets.root() / f.image, ec))
      throw AssetError(where + ": image \"" + f.image + "\" not found");
    return std::make_shared<const Sprite>(path, imageQuad(f), f.image);
  }
  if (f.shapes.empty()) throw AssetError(where + ": needs \"shapes\" or an \"image\"");
  Mesh mesh;
  for (std::size_t i = 0; i < f.shapes.size(); ++i) {
    const Shape& s = f.shapes[i];
    const std::string at = where + ", shape " + std::to_string(i) + ": ";
    // A positive radius makes the shape a circle; a radius of 0, the default, makes it a polygon.
    if (s.radius > 0) {
      if (!s.polygon.empty()) throw AssetError(at + "either a \"polygon\" or a circle, not both");
      if (s.segments < 3 || s.segments > kMaxSegments)
        throw AssetError(at + "segments must be between 3 and " + std::to_string(kMaxSegments));
      addCircle(mesh, s);
      continue;
    }
    if (s.radius < 0) throw AssetError(at + "negative radius");
    if (s.polygon.size() < 3) throw AssetError(at + "a polygon needs at least 3 points (or give a radius)");
    // Taken before this polygon's vertices are added: the indices count from here, so the points
    // must follow in their given order, with nothing added in between.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    if (!Triangulator::triangulate(s.polygon, base, mesh.indices))
      throw AssetError(at + "the polygon has no area or crosses itself");
    for (Vec2 p : s.polygon) mesh.add({p, s.color, {}});
  }
  return std::make_shared<const Sprite>(path, std::move(mesh), "");
}

}  // namespace tf
