// Lifting a node out of its place in the tree, as a guide lifts a control above a dark mask: it is
// drawn under another parent, while a stand-in of its size keeps its place, where layout goes on
// putting it as it would have put the node. The node stands over its stand-in wherever layout moves
// that, as when the window changes its shape, so that it looks as if it had never left.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class LiftedNode : public Component {
  OSTREL_COMPONENT(LiftedNode, Component)

 public:
  // Moves `node` under `above`, standing where it stood. One that is lifted already keeps the
  // stand-in that it has.
  static void Lift(Node& node, const Ref<Node>& above);
  // Puts a lifted node back in its stand-in's place, with its old siblings; one that is not
  // lifted stays where it is.
  static void PutBack(Node& node);

  const Ref<Node>& StandIn() const { return _standIn; }

 private:
  void Update() override;
  // A lifted node that goes takes its stand-in with it.
  void OnDestroy() override;
  void Follow();

  Ref<Node> _standIn;
};

}  // namespace ostrel
