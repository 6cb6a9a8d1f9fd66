/*
 * Turns quads, polygons and backdrops into clip-space vertices, fans of indices, and batches to be
 * drawn in order. AddQuad and AddPolygon ask Prepare for a batch that fits, append vertices
 * through ToClip and Pack, and end in ClosePolygon, which counts the new indices into the last
 * batch. BeginPass has to come first, because pixel sizes and the bottom of the clip stack come
 * from the pass. Transform, opacity, additive mode and clip are shared state that is read as
 * triangles are added, so a later change leaves earlier triangles alone.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

std::uint8_t ToByte(float value) {
  // NaN and negatives end up as 0, and the cap keeps the cast within a byte: 0.5 gives 127.5 + 0.5
  // = 128, and 3 gives 255.
  return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

int PixelWithin(float value, int low, int high) {
  // The cast rounds down, since clip bounds start at 0 and only move inwards; callers add their
  // own rounding first.
  return value > low ? static_cast<int>(std::min<float>(value, high)) : low;
}

}  // namespace

DrawList::DrawList(Batching batching)
    : _batching(batching), _backdrop(Texture::Create(1, 1, Texture::Format::Target)) {}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _passes.clear();
  _letterbox.reset();
}

void DrawList::BeginPass(const Texture* target, int width, int height, Color clear) {
  // With a count of 0 batches, the next Prepare begins a new one, so no batch spans two passes.
  _passes.push_back({target, width, height, clear, _batches.size()});
  _clips.assign(1, Clip{.right = width, .top = height});
  _opacity = 1;
  _isAdditive = false;
}

void DrawList::SetView(const Mat4& worldToClip, const Viewpoint& eye) {
  _eye = eye;
  _worldToClip = _localToClip = worldToClip;
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  // Starts again from the view, so successive transforms replace each other and do not pile up.
  _localToClip = _worldToClip * localToWorld;
}

std::array<float, 4> DrawList::ToClip(Vec3 local) const {
  const float* m = _localToClip.m.data();
  return {m[0] * local.x + m[4] * local.y + m[8] * local.z + m[12],
          m[1] * local.x + m[5] * local.y + m[9] * local.z + m[13],
          // Nothing is sorted by depth, so only what lies behind the eye is cut away.
          0, m[3] * local.x + m[7] * local.y + m[11] * local.z + m[15]};
}

Vec2 DrawList::ToPixels(Vec2 local) const {
  constexpr float kNearest = 1e-4f;
  const auto [x, y, z, w] = ToClip({local.x, local.y, 0});
  // At or behind the eye, w would divide by 0 or mirror the point; the floor throws it far out
  // instead.
  const float depth = std::max(w, kNearest);
  const Pass& pass = _passes.back();
  return {(x / depth + 1) / 2 * pass.width, (y / depth + 1) / 2 * pass.height};
}

float DrawList::PixelScale() const {
  const float* m = _localToClip.m.data();
  // The scale is measured at the local origin, whose w is m[15]. An origin behind the eye yields
  // 0, on which AddShape and AddBackdrop draw nothing.
  if (m[15] <= 0) return 0;
  const float halfWidth = _passes.back().width / (2 * m[15]);
  const float halfHeight = _passes.back().height / (2 * m[15]);
  return std::max(std::hypot(m[0] * halfWidth, m[1] * halfHeight),
                  std::hypot(m[4] * halfWidth, m[5] * halfHeight));
}

Rect DrawList::PixelBounds(const Rect& rect) const {
  return BoundsOf(rect, [this](Vec2 corner) { return ToPixels(corner); });
}

bool DrawList::IsVisible(const Rect& rect) const {
  const Rect bounds = PixelBounds(rect);
  const Clip& clip = _clips.back();
  // The comparison is strict, so a rectangle that merely touches the clip does not count as
  // visible.
  return std::max<float>(bounds.min.x, clip.left) < std::min<float>(bounds.max.x, clip.right) &&
         std::max<float>(bounds.min.y, clip.bottom) < std::min<float>(bounds.max.y, clip.top);
}

std::array<std::uint8_t, 4> DrawList::Pack(Color color) const {
  const float alpha = std::min(color.a, 1.0f) * _opacity;
  // Blending keeps what lies behind in proportion to 1 - alpha, so an alpha of 0 purely adds. Red
  // 1 with alpha 0.5 at opacity 0.5 packs as 64.
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(_isAdditive ? 0 : alpha)};
}

bool DrawList::CanTake(const Batch& batch, const Texture* texture, bool hasEdges) const {
  // A push and pop that lead back to an equal clip let the batch go on; with neither, the
  // comparison is skipped.
  if (_clipChanged && batch.clip != _clips.back()) return false;
  if (_batching == Batching::CheapestPixels) {
    // A batch without textures holds null in slot 0, which matches a null `texture`.
    return batch.hasEdges == hasEdges && batch.textures[0] == texture;
  }
  // Untextured triangles fit any batch, and a full batch still takes a texture that it already
  // holds.
  return !texture || batch.textureCount < kMaxTextures ||
         std::ranges::find(batch.textures, texture) != batch.textures.end();
}

void DrawList::BeginBatch() {
  _batches.push_back(
      {.firstIndex = static_cast<std::uint32_t>(_indices.size()), .clip = _clips.back()});
  ++_passes.back().batchCount;
}

float DrawList::Prepare(const Texture* texture, bool hasEdges) {
  // Has to run before indices are added, since a new batch starts at the present end of
  // `_indices`. The count is tested first, because right after BeginPass the last batch, if any,
  // belongs to an earlier pass.
  if (_passes.back().batchCount == 0 || !CanTake(_batches.back(), texture, hasEdges)) BeginBatch();
  _clipChanged = false;

  Batch& batch = _batches.back();
  batch.hasEdges |= hasEdges;
  if (!texture) return -1;
  int slot = 0;
  while (slot < batch.textureCount && batch.textures[slot] != texture) ++slot;
  if (slot == batch.textureCount) batch.textures[batch.textureCount++] = texture;
  return static_cast<float>(slot);
}

// `count` must be at least 3, as the subtraction is unsigned. Four vertices from 8 on give 8, 9,
// 10 and 8, 10, 11, which are (4 - 2) * 3 = 6 indices.
void DrawList::ClosePolygon(std::uint32_t count) {
  const std::uint32_t first = static_cast<std::uint32_t>(_vertices.size()) - count;
  for (std::uint32_t corner = first + 2; corner < first + count; ++corner) {
    _indices.push_back(first);
    _indices.push_back(corner - 1);
    _indices.push_back(corner);
  }
  _batches.back().indexCount += (count - 2) * 3;
}

void DrawList::AddQuad(const Rect& rect, Color color, const Texture* texture, const Rect& uv) {
  if (color.a * _opacity <= 0) return;
  const float slot = Prepare(texture, false);
  const auto packed = Pack(color);
  const auto places = rect.Corners();
  const auto uvs = uv.Corners();
  for (std::size_t i = 0; i < places.size(); ++i) {
    _vertices.push_back(
        {ToClip({places[i].x, places[i].y, 0}), {uvs[i].x, uvs[i].y}, packed, slot, kNoEdge});
  }
  ClosePolygon(places.size());
}

void DrawList::AddPolygon(std::span<const MeshPoint> corners, const Texture* texture) {
  if (corners.size() < 3) return;
  const float slot = Prepare(texture, false);
  for (const MeshPoint& corner : corners) {
    _vertices.push_back(
        {ToClip(corner.position), {corner.uv.x, corner.uv.y}, Pack(corner.color), slot, kNoEdge});
  }
  ClosePolygon(corners.size());
}

void DrawList::AddBackdrop(const Rect& rect, CornerRadii radii, float blur, Color color) {
  const float blurPixels = blur * PixelScale();
  if (!(blurPixels > 0) || !IsVisible(rect)) return;
  // A new batch is forced even where the last would do, because the target is captured just before
  // a batch and must hold all that came earlier. With CheapestPixels, AddShape may move on to
  // another batch for its edges; this one then stays empty but still causes the capture.
  BeginBatch();
  Batch& batch = _batches.back();
  batch.backdropBlur = blurPixels;
  batch.textures[batch.textureCount++] = Backdrop();

  const std::size_t first = _vertices.size();
  AddShape({.rect = rect, .radii = radii, .paint = Gradient::Flat(color), .texture = Backdrop()});
  for (Vertex& vertex : std::span(_vertices).subspan(first)) {
    const auto [x, y, z, w] = vertex.position;
    // Replaces the shape's own uv with the vertex's place on the target, -1 to 1 becoming 0 to 1,
    // so that it shows the blurred copy of what is right behind it.
    vertex.uv = {(x / w + 1) / 2, (y / w + 1) / 2};
  }
}

void DrawList::PushClip(const Rect& rect, CornerRadii radii, const Texture* texture,
                        const Rect& uv) {
  const auto corners = rect.Corners();
  const Vec2 origin = ToPixels(corners[0]);
  const Vec2 across = ToPixels(corners[1]) - origin;
  const Vec2 up = ToPixels(corners[3]) - origin;
  const float area = across.x * up.y - across.y * up.x;
  constexpr float kStraight = 0.1f;
  // After a quarter turn one component is near 0 and the bounding box still fits exactly, so no
  // mask is needed.
  const bool isTurned = std::abs(across.y) > kStraight && std::abs(across.x) > kStraight;
  const bool isShaped = (isTurned || texture || radii != CornerRadii{}) && std::abs(area) > 0;

  // A plain rectangle inherits the enclosing mask and only shrinks the box; a shaped one
  // overwrites the mask below.
  Clip clip = _clips.back();
  const Rect bounds = PixelBounds(rect);
  // A smooth edge needs the pixels that it only touches.
  const float rounding = isShaped ? 0.99f : 0.5f;
  // Sides from 10.6 to 20.4 become 11 to 20 when hard, and 10 to 21 when shaped. Each bound is
  // held within the enclosing clip, and the upper one also above the new lower one, so a clip that
  // lies outside collapses to no width.
  clip.left = PixelWithin(bounds.min.x + 1 - rounding, clip.left, clip.right);
  clip.right = PixelWithin(bounds.max.x + rounding, clip.left, clip.right);
  clip.bottom = PixelWithin(bounds.min.y + 1 - rounding, clip.bottom, clip.top);
  clip.top = PixelWithin(bounds.max.y + rounding, clip.bottom, clip.top);

  if (isShaped) {
    const float width = across.Length();
    const float height = up.Length();
    const Vec2 centre = origin + (across + up) * 0.5f;
    // `toX` is at right angles to `up`, and its product with `across` is `width`, so the mask's x
    // runs from -width / 2 to width / 2 even if the rectangle is skewed or mirrored. Across (100,
    // 0) and up (0, 50) have an area of 5000 and give (1, 0).
    const Vec2 toX = Vec2{up.y, -up.x} * (width / area);
    const Vec2 toY = Vec2{-across.y, across.x} * (height / area);
    const float scale = width / std::abs(rect.Width());
    const CornerRadii fitted = radii.FittedTo(rect);
    clip.isShaped = true;
    clip.toMask = {toX.x, toX.y, -Dot(toX, centre), toY.x, toY.y, -Dot(toY, centre)};
    clip.halfSize = {width / 2, height / 2};
    clip.radii = {fitted.topLeft * scale, fitted.topRight * scale, fitted.bottomRight * scale,
                  fitted.bottomLeft * scale};
    clip.texture = texture;
    clip.uv = {uv.min.x, uv.min.y, uv.Width(), uv.Height()};
  }
  _clips.push_back(clip);
  _clipChanged = true;
}

bool DrawList::IsClippedAway() const {
  const Clip& clip = _clips.back();
  // Equality is enough, because PushClip never lets a bound cross its opposite.
  return clip.left == clip.right || clip.bottom == clip.top;
}

void DrawList::PopClip() {
  // Must match a PushClip: the entry from BeginPass has to stay, since the top is read without a
  // check.
  _clips.pop_back();
  _clipChanged = true;
}

}  // namespace ostrel
