// The fixture of tests that draw: a canvas, and the means to look at pixels.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace ostrel {

class DrawingTest : public EngineTest {
 public:
  // Fields, written as in a template.
  using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  template <class T>
  static Ref<T> Add(const Ref<Node>& node, Fields fields = {}) {
    const auto component = std::make_shared<T>();
    Set(*component, fields);
    node->AddComponent(component);
    return component;
  }

  // On a new node. Its centre is given from the centre of `parent`.
  template <class T>
  static Ref<T> Place(const Ref<Node>& parent, Vec2 centre, Vec2 size, Fields fields = {}) {
    const Ref<Node> node = Node::Create("placed", parent);
    node->SetAnchoredPosition(centre);
    node->SetSizeDelta(size);
    return Add<T>(node, fields);
  }

  static void Set(Component& component, Fields fields);

  // Red and green over blue and transparent, 40 design pixels square, with borders of 10.
  static AssetPtr<Sprite> Quadrants();

  // Runs a frame and draws it.
  void Shoot();
  // 0xRRGGBB at a point given from the centre of the last shot, y up.
  std::uint32_t RgbAt(int x, int y) const;

  const Ref<Node> root = Node::Create("root");
  const Ref<Canvas> canvas = root->AddComponent<Canvas>();

 private:
  Bitmap _shot;
};

// Within a few steps on every channel.
testing::Matcher<std::uint32_t> IsRgb(std::uint32_t expected, int tolerance = 4);

}  // namespace ostrel
