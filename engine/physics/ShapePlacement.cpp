#include "engine/physics/ShapePlacement.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace tf {
namespace {

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
};

Affine local(const Transform& t, bool withTranslation) {
  const float r = t.localRotation() * mathf::kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  const Vec3 s = t.localScale();
  const Vec3 p = withTranslation ? t.localPosition() : Vec3{};
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

bool close(Vec2 a, Vec2 b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

bool ShapePlacement::near(const ShapePlacement& o, float tolerance) const {
  return close(origin, o.origin, tolerance) && close(ex, o.ex, tolerance) && close(ey, o.ey, tolerance);
}

ShapePlacement ShapePlacement::between(const Transform& object, const Transform& body) {
  // The body's world position cancels out, so its translation and its parents' are left out;
  // their rotations and scales stay, and the body's world rotation is taken off at the end.
  Affine m;
  bool atOrAboveBody = false;
  for (const Transform* t = &object; t; t = t->parent()) {
    atOrAboveBody = atOrAboveBody || t == &body;
    m = local(*t, !atOrAboveBody) * m;
  }
  const float r = -body.rotation() * mathf::kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  m = Affine{cs, sn, -sn, cs, 0, 0} * m;
  return {{m.tx, m.ty}, {m.a, m.b}, {m.c, m.d}};
}

}  // namespace tf
