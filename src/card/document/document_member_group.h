// A member's relations on the documents' first tab: a drop-down of them, the chosen one's
// description and its members. A relation stays locked until the story opens it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/api/models/card_models.h"
#include "data/master/member_tables.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class Dropdown;
class GridView;

class DocumentMemberGroup : public Component {
  OSTREL_COMPONENT(DocumentMemberGroup, Component)

 public:
  // What a locked relation's name carries in the drop-down's options.
  static constexpr char LOCK_MARKER[] = "|LOCK";

  void UpdateView(int memberId, const Rows<UserMemberRelationshipModel>& models);
  void UpdateView();
  void UpdateViewBlank();
  void OnChange();

 private:
  void StripCaptionMarker();

  Ref<Dropdown> _dropdown;
  Ref<BaseRichText> _textDescription;
  Ref<GridView> _gridView;
  DtoVector<DTOMemberRelationship> _listData;
  std::map<int, bool> _releasedData;
};

// The name of a relation without the marker of a lock, and whether it bears one.
std::string WithoutLockMarker(std::string text);
bool HasLockMarker(std::string_view text);

}  // namespace ostrel
