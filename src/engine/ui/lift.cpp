#include "engine/ui/lift.h"

#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/ui/layout_element.h"

namespace ostrel {

OSTREL_REGISTER(LiftedNode);

void LiftedNode::Lift(Node& node, const Ref<Node>& above) {
  Ref<LiftedNode> lifted = node.GetComponent<LiftedNode>();
  if (!lifted) lifted = node.AddComponent<LiftedNode>();
  if (!lifted->_standIn) {
    const Ref<Node> standIn = Node::Create(node.Name() + " (lifted)", node.Parent());
    // Done while the node is still under its old parent, since its index and local values mean
    // nothing here once it has moved.
    standIn->SetSiblingIndex(node.SiblingIndex());
    standIn->SetAnchors(node.AnchorMin(), node.AnchorMax());
    standIn->SetPivot(node.Pivot());
    standIn->SetSizeDelta(node.SizeDelta());
    standIn->SetLocalRotation(node.LocalRotation());
    standIn->SetLocalScale(node.LocalScale());
    // What its content or a row made of its size, it keeps as its own.
    if (standIn->Size() != node.Size()) standIn->SetSize(node.Size());
    standIn->SetLocalPosition(node.LocalPosition());
    if (const Ref<LayoutElement> wishes = node.GetComponent<LayoutElement>()) {
      static_cast<LayoutWishes&>(*standIn->AddComponent<LayoutElement>()) = *wishes;
    }
    lifted->_standIn = standIn;
  }
  node.SetParent(above, true);
  lifted->Follow();
}

void LiftedNode::PutBack(Node& node) {
  const Ref<LiftedNode> lifted = node.GetComponent<LiftedNode>();
  if (!lifted || !lifted->_standIn) return;
  const Ref<Node> standIn = std::exchange(lifted->_standIn, nullptr);
  const float z = node.LocalPosition().z;
  node.SetParent(standIn->Parent());
  node.SetSiblingIndex(standIn->SiblingIndex());
  node.SetSizeDelta(standIn->SizeDelta());
  node.SetAnchoredPosition(standIn->AnchoredPosition());
  node.SetLocalRotation(standIn->LocalRotation());
  node.SetLocalScale(standIn->LocalScale());
  const Vec3 place = node.LocalPosition();
  node.SetLocalPosition({place.x, place.y, z});
  // Goes last, since its parent, index and transform are read up to here.
  standIn->Destroy();
}

void LiftedNode::Update() {
  Follow();
}

void LiftedNode::Follow() {
  if (!_standIn) return;
  Node& node = GetNode();
  // Its depth is its new parent's affair.
  const float z = node.LocalPosition().z;
  node.TakePlaceOf(*_standIn);
  const Vec3 place = node.LocalPosition();
  node.SetLocalPosition({place.x, place.y, z});
}

void LiftedNode::OnDestroy() {
  if (const Ref<Node> standIn = std::exchange(_standIn, nullptr)) standIn->Destroy();
}

}  // namespace ostrel
