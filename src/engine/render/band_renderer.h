// Draws a band through points of the world. Its node's place only decides how it is sorted.
#pragma once

#include <span>
#include <vector>

#include "engine/render/material_drawable.h"

namespace ostrel {

class BandRenderer : public MaterialDrawable {
  OSTREL_COMPONENT(BandRenderer, MaterialDrawable)

 public:
  std::span<const Vec3> Points() const { return _points; }
  // The points that remain keep their places.
  void SetPointCount(int count) { _points.resize(count); }
  // Room for that many points, so that a band drawn afresh in each frame keeps its storage.
  void ReservePoints(int count) { _points.reserve(count); }
  void SetPoint(int index, Vec3 worldPoint) { _points.at(index) = worldPoint; }

  void SetWidth(float start, float end);
  void SetGradient(Color start, Color end);
  // The world direction of the width. When zero, the band turns its face to the camera.
  void SetAcross(Vec3 across) { _across = across; }

  void Draw(DrawList& list) override;

 private:
  std::vector<Vec3> _points = std::vector<Vec3>(2);
  float _startWidth = 1;
  float _endWidth = 1;
  Color _startColor;
  Color _endColor;
  Vec3 _across;
};

}  // namespace ostrel
