// The combo counter. It keeps the live's combo, and calls for voices and penlights at its steps.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class Material;
class Text;
class TextureCounter;

class Combo : public Component {
  OSTREL_COMPONENT(Combo, Component)

 public:
  // The counter's colour from 0, 100, 300 and 500.
  enum class MaterialColor { Zero = 1, Orange, Pink, Purple };

  Task<> Initialize(bool isShowCombo);
  // With `isInit` nothing is counted, and the counter stays hidden.
  void CountUp(bool isInit);
  void Reset();
  int MaxComboCount() const { return _maxCombo; }

 private:
  void SetCount();
  void RefreshMaxCombo();
  void CelebrateStep();
  void SetColor(MaterialColor color);

  Ref<TextureCounter> _textureCounter;
  Ref<Animator> _animator;
  Ref<Text> _label;

  int _comboCount = 0;
  int _maxCombo = 0;
  std::vector<AssetPtr<Material>> fontsMaterialList;
  bool _isShowCombo = true;
};

}  // namespace ostrel
