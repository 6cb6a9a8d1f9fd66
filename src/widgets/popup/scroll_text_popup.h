// A long text, such as the terms, with pictures placed by "[:img]textures/…[:img]".
#pragma once

#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class Image;
class ScrollRect;

class ScrollTextImageUnit : public Component {
  OSTREL_COMPONENT(ScrollTextImageUnit, Component)

 public:
  Task<> SetImage(std::string imagePath);

  // Room below the picture.
  float padding = 0;

 private:
  Ref<Image> _image;
};

class ScrollTextPopup : public BasePopup {
  OSTREL_COMPONENT(ScrollTextPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/scrolltextpopup/scrolltextpopup_prefab";

  void SetData(int notationId);
  void SetData(std::string bodyText) { _bodyText = std::move(bodyText); }

 private:
  Task<> OnOpen() override;

  Ref<ScrollRect> _scrollRect;
  Ref<Node> _contentParent;
  Ref<BaseRichText> _textUnitPrefab;
  Ref<ScrollTextImageUnit> _imageUnitPrefab;
  std::string _bodyText;
};

}  // namespace ostrel
