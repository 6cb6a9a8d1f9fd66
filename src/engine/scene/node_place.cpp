// A node's rectangle and its place in the world.
#include "engine/scene/node.h"

namespace ostrel {
namespace {

// A zero divisor gives 0, not infinity or NaN, so an axis flattened by a zero scale reads as 0.
float DivideOrZero(float value, float divisor) {
  return divisor == 0 ? 0 : value / divisor;
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y),
          DivideOrZero(value.z, divisor.z)};
}

Mat4 RotationMatrix(Vec3 angles) {
  return Mat4::Compose({}, angles, Vec3::All(1));
}

}  // namespace

template <class T>
void Node::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  InvalidateWorld();
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::InvalidateWorld() {
  if (std::exchange(_isWorldStale, true)) return;
  for (const auto& child : _children) child->InvalidateWorld();
}

// Walks all the way to the root, since the cached content size of each ancestor may have counted
// this node.
void Node::MarkLayoutDirty() {
  for (Node* node = this; node; node = node->_parent) {
    node->_layoutState.isDirty = true;
    node->_layoutState.contentWidth.reset();
    node->_layoutState.contentHeightAtWidth.reset();
  }
}

// A zero sizeDelta counts as a length only on a collapsed axis; otherwise it means that none was
// given.
bool Node::HasOwnLength(int axis) const {
  return !IsStretched(axis) && (_place.sizeDelta[axis] != 0 || _place.isCollapsed[axis]);
}

void Node::SetLayoutPlace(const LayoutPlace& place) {
  Change(_layoutPlace, place);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  // Compared before the writes below, after which both would be equal.
  if (min != _place.anchorMin || max != _place.anchorMax) MarkLayoutDirty();
  Change(_place.anchorMin, min);
  Change(_place.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
  Change(_place.pivot, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
  Change(_place.position, Vec3::From(position, _place.position.z));
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  for (const int axis : {0, 1}) {
    if (sizeDelta[axis] == _place.sizeDelta[axis]) continue;
    // A gauge that runs empty must not spring to the size of its picture.
    _place.isCollapsed[axis] = sizeDelta[axis] == 0 && IsInScene();
    // A size from the layout would hide the new one in Size. The Change below then invalidates the
    // matrices for it.
    _layoutPlace.size[axis].reset();
    MarkLayoutDirty();
  }
  Change(_place.sizeDelta, sizeDelta);
}

void Node::SetLocalRotation(Vec3 rotation) {
  Change(_place.rotation, rotation);
}

void Node::SetLocalScale(Vec3 scale) {
  Change(_place.scale, scale);
}

Vec2 Node::OffsetMin() const {
  return AnchoredPosition() - _place.sizeDelta * _place.pivot;
}

Vec2 Node::OffsetMax() const {
  return OffsetMin() + _place.sizeDelta;
}

// The inverse of OffsetMin and OffsetMax. With a pivot of 0.5, offsets of -40 and 60 give a
// sizeDelta of 100 and a position of 10.
void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(Rect{min, max}.At(_place.pivot));
}

void Node::Stretch(Insets insets) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Vec2 Node::Size() const {
  Vec2 size = _place.sizeDelta;
  if (_parent && _place.anchorMin != _place.anchorMax) {
    size += _parent->Size() * (_place.anchorMax - _place.anchorMin);
  }
  return {_layoutPlace.size[0].value_or(size.x), _layoutPlace.size[1].value_or(size.y)};
}

void Node::SetSize(Vec2 size) {
  SetSizeDelta(_parent ? size - _parent->Size() * (_place.anchorMax - _place.anchorMin) : size);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  const Vec2 min = -size * _place.pivot;
  return {min, min + size};
}

// Where the pivot lies in the parent's space when the anchored position is zero.
Vec2 Node::AnchorPoint() const {
  if (!_parent) return {};
  if (const auto& corner = _layoutPlace.corner) {
    // The corner counts down from the parent's top left, hence the minus on y. In a 200 by 100
    // parent with a centred pivot, corner (10, 20) lies at (-90, 30); a centred 40 by 20 node then
    // has its pivot at (-70, 20).
    const Vec2 topLeft = _parent->LocalRect().At({0, 1}) + Vec2{corner->x, -corner->y};
    return topLeft - LocalRect().At({0, 1});
  }
  return _parent->LocalRect().At(Rect{_place.anchorMin, _place.anchorMax}.At(_place.pivot));
}

Vec3 Node::LocalPosition() const {
  return _place.position + Vec3::From(AnchorPoint());
}

void Node::SetLocalPosition(Vec3 position) {
  Change(_place.position, position - Vec3::From(AnchorPoint()));
}

const Mat4& Node::WorldMatrix() const {
  if (std::exchange(_isWorldStale, false)) {
    _world = Mat4::Compose(LocalPosition(), _place.rotation, _place.scale);
    // Refreshing the parent too means that a fresh node has no stale ancestor. InvalidateWorld
    // relies on that when it stops at a stale node.
    if (_parent) _world = _parent->WorldMatrix() * _world;
  }
  return _world;
}

void Node::SetWorldPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// Undoes each step in turn: with a zero scale on the way, the matrix has no inverse.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  Vec3 point = (_parent ? _parent->ToLocal(worldPoint) : worldPoint) - LocalPosition();
  if (_place.rotation != Vec3{}) {
    point = RotationMatrix(_place.rotation).Transposed().TransformDirection(point);
  }
  return DivideOrZero(point, _place.scale);
}

void Node::TakePlaceOf(const Node& other) {
  const Vec3 scale = other.WorldScale();
  // Taken at this node's own pivot, so the rectangles coincide even if the pivots differ, and
  // before SetSize, which can move an `other` below this node.
  const Vec3 ownPivot = other.ToWorld(Vec3::From(other.LocalRect().At(_place.pivot)));
  SetSize(other.Size());
  SetWorldPlace(ownPivot, other.WorldRotation(), scale);
}

// Built from the angles alone, without scale, so that SetWorldPlace can invert it by transposing.
Mat4 Node::WorldRotation() const {
  const Mat4 own = RotationMatrix(_place.rotation);
  return _parent ? _parent->WorldRotation() * own : own;
}

Vec3 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _place.scale : _place.scale;
}

void Node::SetWorldPlace(Vec3 position, const Mat4& rotation, Vec3 scale) {
  SetWorldPosition(position);
  SetLocalRotation(
      (_parent ? _parent->WorldRotation().Transposed() * rotation : rotation).EulerAngles());
  SetLocalScale(_parent ? DivideOrZero(scale, _parent->WorldScale()) : scale);
}

}  // namespace ostrel
