/*
 * Converts between world space, clip space and screen pixels for one camera, and keeps the list of
 * cameras that draw after it. The geometry rests on two methods: GetViewpoint gives the eye's
 * position and unit axes, and HalfView gives half of the visible extent. The matrix and the point
 * conversions combine both, so a change to either moves drawing and picking together. An enabled
 * camera signs up with the Compositor, which picks the main one and decides who draws.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/os/window.h"
#include "engine/render/compositor.h"
#include "engine/render/gl/renderer.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(Camera, _main, _layer, _projection, _fieldOfView, _orthographicSize, _background,
                _stack);

Ref<Camera> Camera::Main() {
  return GetSystem<Compositor>().MainCamera();
}

void Camera::OnEnable() {
  GetSystem<Compositor>().Add(*this);
}

std::span<const Ref<Camera>> Camera::Stack() {
  // Destroyed cameras are dropped only here. The span looks into the member itself, so adding or
  // removing a camera while walking it would invalidate it.
  std::erase_if(_stack, [](const Ref<Camera>& camera) { return !camera; });
  return _stack;
}

void Camera::AddToStack(const Ref<Camera>& camera, bool atFront) {
  // A camera stands in the stack once, where it was put last.
  RemoveFromStack(camera);
  _stack.insert(atFront ? _stack.begin() : _stack.end(), camera);
}

void Camera::RemoveFromStack(const Ref<Camera>& camera) {
  if (const auto found = std::ranges::find(_stack, camera); found != _stack.end()) {
    _stack.erase(found);
  }
}

Vec2 Camera::PixelSize() const {
  return _target ? _target->Size() : Screen::Size();
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Viewpoint Camera::GetViewpoint() const {
  const Mat4& world = GetNode().WorldMatrix();
  // Normalizing takes the node's scale out, so that a scaled parent does not change what is seen.
  // For an unrotated node the cross product of right and up is (0, 0, 1).
  const Vec3 right = Normalized(world.TransformDirection({1, 0, 0}));
  const Vec3 up = Normalized(world.TransformDirection({0, 1, 0}));
  return {world.Translation(), right, up, Cross(right, up), _projection == Projection::Perspective};
}

Vec2 Camera::HalfView(float aspect) const {
  // A field of view of 60 degrees gives tan(30°), about 0.577, for each unit of depth; an
  // orthographic size of 5 gives 5 at every depth.
  const float height = _projection == Projection::Perspective
                           ? std::tan(_fieldOfView / 2 * kRadiansPerDegree)
                           : _orthographicSize;
  return {height * aspect, height};
}

Mat4 Camera::WorldToClip(float aspect) const {
  const Viewpoint eye = GetViewpoint();
  const Vec2 half = HalfView(aspect);
  Mat4 matrix;
  const auto setRow = [&](int row, Vec3 axis) {
    matrix.m[row] = axis.x;
    matrix.m[4 + row] = axis.y;
    matrix.m[8 + row] = axis.z;
    // Measures from the eye: with the eye at x = 3 and half a width of 2, an orthographic point at
    // x = 5 gives 5 / 2 - 3 / 2 = 1, the right edge.
    matrix.m[12 + row] = -Dot(axis, eye.position);
  };
  setRow(0, eye.right / half.x);
  setRow(1, eye.up / half.y);
  // Puts the depth in w, so that the division by w shrinks what is far away. An orthographic
  // matrix keeps the row it started with.
  if (eye.isPerspective) setRow(3, eye.forward);
  return matrix;
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
  const Viewpoint eye = GetViewpoint();
  const Vec2 size = PixelSize();
  // Maps pixels to -1 to 1 across the picture: 960 of 1280 gives 0.5.
  const Vec2 fromCentre{2 * screenPoint.x / size.x - 1, 2 * screenPoint.y / size.y - 1};
  const Vec2 offset = fromCentre * HalfView(Aspect()) * (eye.isPerspective ? depth : 1);
  return eye.position + eye.right * offset.x + eye.up * offset.y + eye.forward * depth;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Viewpoint eye = GetViewpoint();
  const Vec3 offset = worldPoint - eye.position;
  const float depth = Dot(offset, eye.forward);
  const Vec2 half = HalfView(Aspect()) * (eye.isPerspective ? depth : 1);
  const Vec2 fraction{Dot(offset, eye.right) / half.x + 1, Dot(offset, eye.up) / half.y + 1};
  return Vec3::From(fraction * PixelSize() / 2, depth);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  // At depth 0 a perspective ray starts at the eye itself, while an orthographic one starts beside
  // it, in the camera's plane, and runs parallel to its axis.
  const Vec3 origin = ScreenToWorld(screenPoint, 0);
  return {origin, Normalized(ScreenToWorld(screenPoint, 1) - origin)};
}

std::shared_ptr<Texture> Camera::Capture(int width, int height) const {
  Renderer& renderer = Window::AnyRenderer();
  DrawList list(renderer.Batching());
  GetSystem<Compositor>().BuildView(list, *this,
                                    {static_cast<float>(width), static_cast<float>(height)});
  return Texture::FromBitmap(renderer.DrawToBitmap(list));
}

}  // namespace ostrel
