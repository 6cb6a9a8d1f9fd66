// The song catalogue: every song that is out, with its singer and release date, filtered by the
// members who sing it, and a popup of its credits that leads to the singer's documents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/date_format.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class BaseRichTextButton;
class ScrollRect;
class SwitchingButton;

struct MusicListUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int musicId = 0;
  std::string name;
  std::string singer;
  DateTime releaseDate{};
};

class MusicListUnit : public GridCell<MusicListUnitData> {
  OSTREL_COMPONENT(MusicListUnit, GridViewCell)

 public:
  using Data = MusicListUnitData;
  static constexpr char RELEASE_DATE_FORMAT[] = "yyyy/MM/dd";

  Task<> OnClickJacket();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _jacketImage;
  Ref<BaseRichText> _nameText;
  Ref<BaseRichText> _singerText;
  Ref<BaseRichText> _releaseDateText;
};

class MusicListPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(MusicListPrefabSceneController, BasePrefabSceneController)

 public:
  // Songs in the order of the table, leaving out those of a main chapter that has not begun.
  static std::vector<MusicListUnitData> GenerateScrollListData();
  // Those of the songs that a member of `memberIds` sings, alone or in her group.
  static std::vector<MusicListUnitData> FilterByMembers(const std::vector<MusicListUnitData>& songs,
                                                        const std::vector<int>& memberIds);

  Task<> OnClickFilterButton();

 private:
  Task<> OnCreate() override;
  void UpdateScroll();

  Ref<SwitchingButton> _filterButton;
  Ref<GridView> _gridView;
  std::vector<MusicListUnitData> _allItemList;
  std::optional<FilterInfo> _filterInfo;
};

class MusicListInfoPopup : public BasePopup {
  OSTREL_COMPONENT(MusicListInfoPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/music_list/musiclistinfopopup_prefab";
  static constexpr char RELEASE_DATE_FORMAT[] = "yyyy/MM/dd";
  struct Data {
    int musicId = 0;
  };

  void SetData(Data data);
  void OnClickArtistInfoButton();

 private:
  Task<> OnOpen() override;

  Ref<ScrollRect> _scrollRect;
  Ref<BaseAsyncImage> _jacketImage;
  Ref<BaseRichText> _musicNameText;
  Ref<BaseRichText> _musicDetailText;
  Ref<BaseRichText> _artistNameText;
  Ref<BaseRichText> _artistMemberText;
  Ref<BaseRichText> _releaseDateText;
  Ref<BaseRichTextButton> _artistInfoButton;
  bool _isGroup = false;
  int _memberId = 0;
};

}  // namespace ostrel
