// A title and a description over the blurred screen, until the player taps anywhere.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class Image;

class InfoTooltip : public Component {
  OSTREL_COMPONENT(InfoTooltip, Component)

 public:
  static constexpr char kPrefab[] = "common/prefabs/components/general/infotooltip_prefab";

  void SetData(std::string title, std::string desc);
  // With the picture of that asset path.
  Task<> SetData(std::string title, std::string desc, std::string imageName);
  void Close();

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<BaseRichText> _title;
  Ref<BaseRichText> _description;
  Ref<Image> _image;
  bool _isClosing = false;
};

}  // namespace ostrel
