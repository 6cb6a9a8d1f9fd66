// One frame's triangles, gathered into as few draw calls as possible. It needs no graphics driver,
// and allocates nothing once it has grown to the size of a frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/corner_radii.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

namespace ostrel {

// A colour that runs evenly from one side of a rectangle to the other.
struct Gradient {
  Color from;
  Color to;
  // The way from `from` to `to`, y up.
  Vec2 direction{0, -1};

  static Gradient Flat(Color color) { return {color, color}; }
};

// A rounded rectangle with a smooth edge: a panel, a ring, a shadow or a glow.
struct Shape {
  Rect rect;
  CornerRadii radii;
  Gradient paint;
  // The edge fades over this distance to either side.
  float softness = 0;
  // Above 0, only a line of this width along the inside of the edge is drawn.
  float stroke = 0;
  // Something opaque will cover all but the edge, so the rest may be left out.
  bool isInsideHidden = false;
  const Texture* texture = nullptr;
  Rect uv;
};

struct MeshPoint {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// What decides which pixels may be drawn. Of nested masks, all cut by their bounding box, and the
// innermost one that is rounded or has a picture also by that.
struct Clip {
  // In pixels of the target, y up.
  int left = 0, bottom = 0, right = 0, top = 0;
  bool isShaped = false;
  // The rows of the affine map from a pixel to the mask, whose centre is 0; in pixels.
  std::array<float, 6> toMask{};
  std::array<float, 2> halfSize{};
  CornerRadii radii;
  const Texture* texture = nullptr;
  std::array<float, 4> uv{};

  bool operator==(const Clip&) const = default;
};

class DrawList {
 public:
  static constexpr int kMaxTextures = 8;

  enum class Batching {
    // For a graphics card, where draw calls are what costs.
    FewestCalls,
    // For a software rasteriser, which pays for every branch of a shader on every pixel: a call
    // holds only triangles that need the same shader and texture.
    CheapestPixels,
  };

  struct Vertex {
    std::array<float, 4> position;
    std::array<float, 2> uv;
    // Alpha is multiplied in; light that is added has an alpha of 0.
    std::array<std::uint8_t, 4> color;
    // Which of the batch's textures, or -1.
    float slot;
    // Place relative to the centre of the nearest corner's arc, its radius, and the stroke; all in
    // units of the edge's width.
    std::array<float, 4> edge;
  };

  struct Batch {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::array<const Texture*, kMaxTextures> textures{};
    int textureCount = 0;
    bool hasEdges = false;
    Clip clip;
    // Above 0: before this batch, `Backdrop()` is filled with the target, blurred by so many
    // pixels.
    float backdropBlur = 0;
  };

  // The batches that go to one target.
  struct Pass {
    // Null for the screen.
    const Texture* target = nullptr;
    int width = 0;
    int height = 0;
    Color clear;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
  };

  // A window of another shape than the screen, which holds the screen at `left` and `bottom`, in
  // pixels, and shows bands around it.
  struct Letterbox {
    int left = 0;
    int bottom = 0;
    int windowWidth = 0;
    int windowHeight = 0;
  };

  explicit DrawList(Batching batching = Batching::FewestCalls);

  void Clear();
  void BeginPass(const Texture* target, int width, int height, Color clear);
  // Until `Clear`, the screen's passes are shown inside that window.
  void SetLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
  const std::optional<Letterbox>& GetLetterbox() const { return _letterbox; }

  // What follows is given in a space of its own, which `localToWorld` places before the view.
  void SetView(const Mat4& worldToClip, const Viewpoint& eye = {});
  const Viewpoint& Eye() const { return _eye; }
  void SetTransform(const Mat4& localToWorld);
  void SetOpacity(float opacity) { _opacity = opacity; }
  float Opacity() const { return _opacity; }
  // Whether colours are added to what lies behind instead of covering it.
  void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }

  // Where a local point falls on the target, in pixels with y up.
  Vec2 ToPixels(Vec2 local) const;
  // How many pixels one local unit covers.
  float PixelScale() const;
  // False when nothing inside `rect` can be seen.
  bool IsVisible(const Rect& rect) const;

  // `uv` comes from `Texture::Uv`. The texture must live until the list is drawn.
  void AddQuad(const Rect& rect, Color color, const Texture* texture = nullptr,
               const Rect& uv = {});
  // The corners of a convex outline, in order.
  void AddPolygon(std::span<const MeshPoint> corners, const Texture* texture = nullptr);
  void AddShape(const Shape& shape);
  // Covers `rect` with what has been drawn so far, blurred by about `blur` local units.
  void AddBackdrop(const Rect& rect, CornerRadii radii, float blur, Color color);

  // Until the matching `PopClip`, draws only inside `rect`, and there only as far as `texture` is
  // opaque.
  void PushClip(const Rect& rect, CornerRadii radii = {}, const Texture* texture = nullptr,
                const Rect& uv = {});
  void PopClip();
  bool IsClippedAway() const;

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }
  std::span<const Pass> Passes() const { return _passes; }
  // Stands for the blurred copy of the target among a batch's textures.
  const Texture* Backdrop() const { return _backdrop.get(); }

 private:
  class ShapeBuilder;

  // A stroke wider than any shape, and an edge far from the vertex.
  static constexpr float kNoStroke = 1e6f;
  static constexpr std::array<float, 4> kNoEdge = {-1, -1, 1, kNoStroke};

  // Makes the last batch one that can take such triangles, and returns the texture's slot in it.
  float Prepare(const Texture* texture, bool hasEdges);
  bool CanTake(const Batch& batch, const Texture* texture, bool hasEdges) const;
  void BeginBatch();
  std::array<float, 4> ToClip(Vec3 local) const;
  Rect PixelBounds(const Rect& rect) const;
  std::array<std::uint8_t, 4> Pack(Color color) const;
  // Joins the last `count` vertices into a fan.
  void ClosePolygon(std::uint32_t count);

  Batching _batching;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Pass> _passes;
  std::vector<Clip> _clips;
  // Whether the clip may differ from the last batch's.
  bool _clipChanged = false;
  TexturePtr _backdrop;
  Viewpoint _eye;
  Mat4 _worldToClip;
  Mat4 _localToClip;
  float _opacity = 1;
  bool _isAdditive = false;
  std::optional<Letterbox> _letterbox;
};

}  // namespace ostrel
