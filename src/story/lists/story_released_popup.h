// Announces the side and profile stories that have just been released, each group under its
// heading.
#pragma once

#include <functional>
#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel::AppliEnum {
// Declared without its values, which is enough for the signatures below and spares includers the
// enum's header.
enum class StoryType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class Image;

class StoryReleasedUnit : public Component {
  OSTREL_COMPONENT(StoryReleasedUnit, Component)

 public:
  Task<> Initialize(AppliEnum::StoryType storyType, int storyId);

 private:
  // Initialize leaves exactly one of these two active, chosen by the story type.
  Ref<Node> _sideObj;
  Ref<Node> _profileObj;
  Ref<Image> _memberImage;
  Ref<BaseRichText> _textTitle;
};

class StoryReleasedPopup : public BasePopup {
  OSTREL_COMPONENT(StoryReleasedPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/story/episode_list/popup/storyreleasedpopup_prefab";

  struct Data {
    std::vector<int> storyIds;
    // May be empty; it is moved out before it runs, so it runs at most once.
    std::function<void()> onClose;
  };

  // Meant for one call per popup: units are added to the lists, and earlier ones are not removed.
  void Initialize(Data data);
  void CreateUnit(AppliEnum::StoryType storyType, int storyId, const Ref<Node>& parent);

 private:
  Task<> OnClose(CloseType closeType) override;

  Data _data;
  Ref<Node> _sideTitleObj;
  Ref<Node> _sideListParent;
  Ref<Node> _profileTitleObj;
  Ref<Node> _profileListParent;
  Ref<StoryReleasedUnit> _unitPrefab;
};

}  // namespace ostrel
