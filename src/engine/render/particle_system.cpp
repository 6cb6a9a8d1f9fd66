/*
 * Emits, ages and draws particles. `Begin` arms a round, `Update` picks the time step, and
 * `Advance` ages the particles, removes the dead and emits new ones. A particle stores only its
 * birth values and its age; `WorldPlace` computes its position from them whenever it is drawn.
 * `Emit` and `WorldPlace` must agree on the space of those values, which `_leaveBehind` decides.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/ribbon.h"
#include "engine/scene/register.h"

namespace ostrel {
namespace {

// Not the game's dice: how many sparks happen to fly must not change what a skill draws.
std::mt19937 dice;

// From 0 up to but not including 1.
float Roll() {
  // A float holds 24 bits exactly. With all 32, the largest rolls would round up to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(dice() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

float Choose(Vec2 range) {
  return Lerp(range.x, range.y, Roll());
}

float AroundZero(float width) {
  // Reaches half of `width` to either side, so a spread of 30 means 15 degrees each way.
  return (Roll() - 0.5f) * width;
}

const Texture& SoftDot() {
  static const TexturePtr dot = [] {
    constexpr int kSide = 64;
    constexpr float kCentre = (kSide - 1) / 2.0f;
    Bytes coverage;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float inside = Clamp01(1 - std::hypot(x - kCentre, y - kCentre) / kCentre);
        // A smoothstep from rim to centre: halfway, 255 * 0.25 * 2 gives 127. Pixels beyond the
        // circle were clamped to 0.
        coverage.push_back(static_cast<std::uint8_t>(255 * inside * inside * (3 - 2 * inside)));
      }
    }
    const auto texture = Texture::Create(kSide, kSide, Texture::Format::Coverage);
    texture->Update(coverage);
    return texture;
  }();
  return *dot;
}

}  // namespace

OSTREL_REGISTER(ParticleSystem, _autoplay, _loop, _prewarm, _unscaled, _leaveBehind, _duration,
                _burst, _rate, _limit, _area, _direction, _spread, _life, _speed, _gravity, _drag,
                _diameter, _endScale, _turn, _spin, _colors, _fadeIn, _fadeOut, _trail,
                _trailMaterial);

template <class Call>
void ParticleSystem::ForEachSystem(Call call) {
  // Visits this node and everything below it, so an effect made of nested systems plays, stops and
  // clears as one. The lambda receives itself as an argument because it cannot call itself by
  // name.
  const auto visit = [&](const auto& self, const Node& node) -> void {
    ForEachVisual(node, [&](Visual& visual) {
      if (auto* system = dynamic_cast<ParticleSystem*>(&visual)) call(*system);
    });
    for (const auto& child : node.ChildList()) self(self, *child);
  };
  visit(visit, GetNode());
}

void ParticleSystem::Play() {
  ForEachSystem([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  // Particles already in flight live out their time.
  ForEachSystem([](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Begin() {
  // A loop that is already running goes on undisturbed. Otherwise a new round starts, and
  // particles still alive stay.
  if (_isEmitting && _loop) return;
  _isEmitting = _isBurstDue = true;
  _roundTime = _owed = 0;
}

// As many as can live at once, so that an effect made beforehand takes nothing from the heap when
// it plays, even one that waits inactive in a pool.
void ParticleSystem::OnBuilt() {
  // A burst of 10 and a rate of 20 with lives of 1 to 1.5 reserves 10 + 30 = 40, if the limit
  // allows it.
  const float most = static_cast<float>(_burst) + std::ceil(_rate * std::max(_life.x, _life.y));
  _particles.reserve(static_cast<std::size_t>(std::clamp(most, 0.0f, static_cast<float>(_limit))));
}

// For one that was added by hand.
void ParticleSystem::Awake() {
  OnBuilt();
}

void ParticleSystem::OnEnable() {
  if (_autoplay) Begin();
}

void ParticleSystem::OnDisable() {
  _isEmitting = false;
  _particles.clear();
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  // The first step of a prewarmed system spans a whole life at once, so it appears as if it had
  // been running for a while.
  const bool isWarming = _prewarm && _isBurstDue && _particles.empty();
  Advance(isWarming ? _life.y : Time::Delta(_unscaled ? Clock::Unscaled : Clock::Scaled));
}

// Ageing comes first, because new particles are born with the right age and must not be aged
// again. At a rate of 10, a step of 0.25 owes 2.5 particles: two are born, aged 0.15 and 0.05, and
// the remaining 0.5 waits for the next step.
void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // After a stop, only the ageing above goes on, until the last particle is gone.
  if (!_isEmitting) return;

  if (std::exchange(_isBurstDue, false)) {
    for (int i = 0; i < _burst; ++i) Emit(0);
  }
  // Those due in one frame are born spread over it, or a long frame would release them in a clump.
  _owed += _rate * std::min(seconds, _loop ? _life.y : _duration - _roundTime);
  while (_owed >= 1) Emit(--_owed / _rate);

  _roundTime += seconds;
  if (_roundTime < _duration) return;
  // The round is over. A loop arms its burst again for the next step; otherwise emission ends
  // here.
  _roundTime = 0;
  _isEmitting = _isBurstDue = _loop;
}

// `age` is how long ago within this step the particle was due.
void ParticleSystem::Emit(float age) {
  const float life = Choose(_life);
  // In a long step a particle may have outlived its life before it is stored. Refusing it keeps
  // age below life, so dividing by life elsewhere cannot meet a zero.
  if (ParticleCount() >= _limit || age >= life) return;

  const Rect rect = GetNode().LocalRect();
  // An area of zero stands for the node's own rectangle.
  const bool hasArea = _area != Vec3{};
  const Vec3 area = hasArea ? _area : Vec3::From(rect.Size());
  const Vec3 centre = hasArea ? Vec3{} : Vec3::From(rect.Center());
  // Heading 0 points up and 90 to the right, as sine goes to x and cosine to y.
  const float heading = (_direction + AroundZero(_spread)) * kRadiansPerDegree;
  // Without colours the default one is used, which also avoids a remainder by zero.
  const int colorCount = static_cast<int>(_colors.size());
  Particle particle{
      .origin = centre + Vec3{AroundZero(area.x), AroundZero(area.y), AroundZero(area.z)},
      .velocity = Vec3{std::sin(heading), std::cos(heading), 0} * Choose(_speed),
      .gravity = _gravity,
      .age = age,
      .life = life,
      .diameter = Choose(_diameter),
      .turn = Choose(_turn),
      .spin = Choose(_spin),
      .color = colorCount > 0 ? _colors[dice() % colorCount] : Color{}};
  // Stored in world space, the particle no longer follows the node. Gravity has to be converted
  // too, since `WorldPlace` then skips the node's transform.
  if (_leaveBehind) {
    const Mat4& world = GetNode().WorldMatrix();
    particle.origin = world.TransformPoint(particle.origin);
    particle.velocity = world.TransformDirection(particle.velocity);
    particle.gravity = world.TransformDirection(particle.gravity);
  }
  _particles.push_back(particle);
}

// Estimates the bounds from the settings alone, whatever particles are alive, in the node's own
// coordinates. The terms for drag have to match `WorldPlace`.
Rect ParticleSystem::Reach() const {
  const Rect rect = GetNode().LocalRect();
  const bool hasArea = _area != Vec3{};
  const Vec2 half = hasArea ? Vec2{_area.x, _area.y} / 2 : rect.Size() / 2;
  const Vec2 centre = hasArea ? Vec2{} : rect.Center();
  // A range may be given in either order, so the larger end is sought.
  const float age = std::max(_life.x, _life.y);
  const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
  const float fallen = _drag > 0 ? (age - coasted) / _drag : age * age / 2;
  const float radius = std::max(_diameter.x, _diameter.y) * std::max(1.0f, _endScale) / 2;
  const float travel = std::max(std::abs(_speed.x), std::abs(_speed.y)) * coasted + radius;
  const Vec2 fall = Vec2{_gravity.x, _gravity.y} * fallen;
  // Headings may point anywhere, so travel widens all sides, while gravity extends only the side
  // it pulls towards: a fall of -100 lowers the bottom by 100 and leaves the top.
  const Vec2 grow{travel, travel};
  return {{centre - half - grow + Vec2{std::min(fall.x, 0.0f), std::min(fall.y, 0.0f)}},
          {centre + half + grow + Vec2{std::max(fall.x, 0.0f), std::max(fall.y, 0.0f)}}};
}

// A closed form, so that a path does not depend on the frame rate and a trail can look back.
Vec3 ParticleSystem::WorldPlace(const Particle& particle, float age) const {
  // Velocity and gravity, integrated over the age with exponential drag. For drag 2 and age 1 the
  // factors are about 0.43 and 0.28, against 1 and 0.5 without drag. The branch avoids dividing by
  // zero.
  const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
  const float fallen = _drag > 0 ? (age - coasted) / _drag : age * age / 2;
  const Vec3 place = particle.origin + particle.velocity * coasted + particle.gravity * fallen;
  return _leaveBehind ? place : GetNode().ToWorld(place);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  // Fades are fractions of the life: with a fade-in of 0.2, a particle at 0.05 has a quarter of
  // its alpha. A fade of zero fails the comparison and never divides. Where both fades overlap,
  // they multiply.
  const float lived = particle.age / particle.life;
  const float fadedIn = lived < _fadeIn ? lived / _fadeIn : 1;
  const float fadedOut = 1 - lived < _fadeOut ? (1 - lived) / _fadeOut : 1;
  return particle.color.WithAlpha(particle.color.a * fadedIn * fadedOut);
}

void ParticleSystem::Draw(DrawList& list) {
  if (_particles.empty()) return;
  // The corners are built in world space, so the node's scale has to be applied to the sizes by
  // hand.
  const float scale = GetNode().WorldMatrix().TransformDirection({1, 0, 0}).Length();
  list.SetTransform({});
  // Trails come first so that particles lie over them, and before `BeginPaint`, because they set
  // the list's blending for their own material.
  if (_trail > 0) DrawTrails(list, scale);

  const Paint paint = BeginPaint(list);
  const Texture* texture = paint.texture ? paint.texture : &SoftDot();
  const auto uvs = (paint.texture ? paint.uv : texture->Uv()).Corners();
  // The diameter sets the width, and the sprite's shape the height.
  const float tallness = paint.sprite ? paint.sprite->Size().y / paint.sprite->Size().x : 1;
  const Viewpoint& eye = list.Eye();
  for (const Particle& particle : _particles) {
    const float grown = Lerp(1.0f, _endScale, particle.age / particle.life);
    const float radius = particle.diameter * grown * scale / 2;
    const float turn = (particle.turn + particle.spin * particle.age) * kRadiansPerDegree;
    // Turning the viewer's own axes keeps each particle facing the eye, whatever the node's
    // rotation.
    const Vec3 right = (eye.right * std::cos(turn) + eye.up * std::sin(turn)) * radius;
    const Vec3 up = (eye.up * std::cos(turn) - eye.right * std::sin(turn)) * radius * tallness;
    const Vec3 centre = WorldPlace(particle, particle.age);
    const Color color = ColorOf(particle) * paint.color;
    const std::array<MeshPoint, 4> corners{{{centre - right - up, uvs[0], color},
                                            {centre + right - up, uvs[1], color},
                                            {centre + right + up, uvs[2], color},
                                            {centre - right + up, uvs[3], color}}};
    list.AddPolygon(corners, texture);
  }
}

void ParticleSystem::DrawTrails(DrawList& list, float scale) const {
  // The middle row of the soft dot gives a trail soft sides.
  constexpr Rect kAcrossDot{{0, 0.5f}, {1, 0.5f}};
  constexpr int kPieces = 8;
  const MaterialValues plain;
  const MaterialValues& material = _trailMaterial ? _trailMaterial->Values() : plain;
  const Sprite* sprite = material.sprite.get();
  list.SetAdditive(IsAdditive() || material.additive);

  for (const Particle& particle : _particles) {
    std::array<Vec3, kPieces + 1> path;
    // A trail cannot reach back before birth: at age 0.3 with a trail of 0.5 it starts at age 0.
    const float tailAge = std::max(particle.age - _trail, 0.0f);
    for (int i = 0; i <= kPieces; ++i) {
      // Nine places from tail to head, recomputed from age, so no past positions need to be
      // stored.
      path[i] = WorldPlace(particle, Lerp(tailAge, particle.age, static_cast<float>(i) / kPieces));
    }
    const Color color = ColorOf(particle) * GetColor() * material.Tint();
    const float width = particle.diameter * scale / 2;
    AddRibbon(list, {path,
                     width / 2,
                     width,
                     color.WithAlpha(0),
                     color,
                     {},
                     sprite ? sprite->GetTexture().get() : &SoftDot(),
                     sprite ? sprite->Uv() : kAcrossDot});
  }
}

}  // namespace ostrel
