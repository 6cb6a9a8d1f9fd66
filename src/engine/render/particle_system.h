// Sparks, confetti and glitter, in a world or on a canvas. Lengths are in the node's units. A pair
// of numbers is a range to choose from. Without a sprite, a particle is a soft dot.
//
//   <ParticleSystem burst="24" life="0.4 0.7" speed="200 480" drag="4" diameter="12 24"/>
#pragma once

#include <optional>
#include <vector>

#include "engine/render/material_drawable.h"

namespace ostrel {

class ParticleSystem : public MaterialDrawable {
  OSTREL_COMPONENT(ParticleSystem, MaterialDrawable)

 public:
  // These act on the systems below this one's node too. One that is inactive begins when activated.
  void Play();
  // The particles in flight live out their lives.
  void Stop();
  void Clear();

  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // The box in the node's space that its particles can reach over their longest life, whatever
  // their heading; a mask above them may cut it. For particles left behind, where they start.
  Rect Reach() const;
  const AssetPtr<Material>& TrailMaterial() const { return _trailMaterial; }
  void SetTrailMaterial(AssetPtr<Material> material) { _trailMaterial = std::move(material); }

  void Draw(DrawList& list) override;
  void OnBuilt() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    // Its origin, velocity and fall: in the node's space, or the world's if it was left behind.
    Vec3 origin;
    Vec3 velocity;
    Vec3 gravity;
    float age;
    float life;
    float diameter;
    float turn;
    float spin;
    Color color;
  };

  void Update() override;
  template <class Call>
  void ForEachSystem(Call call);
  void Begin();
  void Advance(float seconds);
  void Emit(float age);
  Vec3 WorldPlace(const Particle& particle, float age) const;
  Color ColorOf(const Particle& particle) const;
  void DrawTrails(DrawList& list, float scale) const;

  bool _autoplay = true;
  bool _loop = false;
  // Begins as if it had been running for one life.
  bool _prewarm = false;
  bool _unscaled = false;
  // Particles stay where they were born when the node moves on.
  bool _leaveBehind = false;
  // Seconds of one round, which begins with `_burst` particles and adds `_rate` a second.
  float _duration = 1;
  int _burst = 0;
  float _rate = 0;
  int _limit = 512;

  // The box in which particles are born; when zero, the node's rectangle.
  Vec3 _area;
  // Degrees in the node's plane, 0 up and 90 right, and the width of the fan around that.
  float _direction = 0;
  float _spread = 360;
  Vec2 _life{1, 1};
  Vec2 _speed;
  Vec3 _gravity;
  // The share of its speed that a particle loses in a second, compounded.
  float _drag = 0;
  Vec2 _diameter{1, 1};
  // What the diameter is multiplied by at the end of a life.
  float _endScale = 1;
  // In degrees, and degrees a second.
  Vec2 _turn;
  Vec2 _spin;
  // Each particle takes one of these.
  std::vector<Color> _colors;
  // Shares of a life.
  float _fadeIn = 0;
  float _fadeOut = 0.5f;
  // How many seconds of its path a particle draws behind it.
  float _trail = 0;
  AssetPtr<Material> _trailMaterial;

  std::vector<Particle> _particles;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  float _roundTime = 0;
  float _owed = 0;
};

}  // namespace ostrel
