/*
 * Shows a member's name and talk icon in a grid cell, and turns a "|" list of ids into the records
 * that fill such a grid.
 */
#include "card/document/document_member_group_cell.h"

#include <vector>

#include "data/master/member_tables.h"
#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

}  // namespace

OSTREL_REGISTER(DocumentMemberGroupCell, _image, _textName);

void DocumentMemberGroupCell::Show(const DocumentMemberGroupCellData& data) {
  // An unknown id gives an empty name, which also clears the one a reused cell showed before.
  const auto member = Master::member.Find(data.memberId);
  _textName->SetText(member ? member->name : "");
}

// Takes the data by value, so it outlives the wait for the icon.
Task<> DocumentMemberGroupCell::LoadPictures(DocumentMemberGroupCellData data) {
  co_await LoaderTalk::LoadTalkIconDefault(data.memberId, _image);
}

void FillMemberGrid(GridView& grid, std::string_view memberIds) {
  grid.SetPrefabCellSize();
  std::vector<DocumentMemberGroupCellData> records;
  for (const int memberId : DataConvertUtil::ToIntList(memberIds, '|')) {
    // The size before the insertion becomes the record's number: the ids "12|15" give records 0
    // and 1.
    records.emplace_back(static_cast<int>(records.size())).memberId = memberId;
  }
  grid.SetItems(std::move(records));
  grid.ScrollToTop();
}

}  // namespace ostrel
