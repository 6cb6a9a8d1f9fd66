// Looks along its node's z axis at the worlds of its layer, and shows the canvases that are bound
// to it. It is seen when it is the main camera, stands in that one's stack, or has a target.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ostrel {

class Camera : public Component {
  OSTREL_COMPONENT(Camera, Component)

 public:
  enum class Projection { Orthographic, Perspective };

  // Empty while no enabled camera is marked as the main one.
  static Ref<Camera> Main();
  bool IsMain() const { return _main; }
  void SetMain(bool isMain) { _main = isMain; }

  // The cameras that draw after this one, over its picture, each once. Destroyed ones drop out.
  std::span<const Ref<Camera>> Stack();
  void AddToStack(const Ref<Camera>& camera, bool atFront = false);
  void RemoveFromStack(const Ref<Camera>& camera);

  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  void SetProjection(Projection projection) { _projection = projection; }
  // From the bottom of the picture to its top, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // Half the visible height, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }

  // A texture of the format `Target`, drawn into every frame in place of the screen.
  const TexturePtr& Target() const { return _target; }
  void SetTarget(TexturePtr target) { _target = std::move(target); }
  Vec2 PixelSize() const;
  float Aspect() const;

  // Screen points are pixels with y up; `depth` is the distance along the camera's axis.
  Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
  // Its z is the depth.
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;

  Viewpoint GetViewpoint() const;
  Mat4 WorldToClip(float aspect) const;

  // Draws what the camera sees into a new, opaque texture.
  std::shared_ptr<Texture> Capture(int width, int height) const;

 protected:
  void OnEnable() override;

 private:
  // Half of what is seen, at a depth of 1.
  Vec2 HalfView(float aspect) const;

  bool _main = false;
  int _layer = 0;
  Projection _projection = Projection::Orthographic;
  float _fieldOfView = 60;
  float _orthographicSize = 5;
  Color _background{0, 0, 0, 0};
  TexturePtr _target;
  std::vector<Ref<Camera>> _stack;
};

}  // namespace ostrel
