// A room page as another player wrote it. Whatever it holds, every interior that the layout keeps
// stands inside the grid, and the layout written out reads back as the same layout.
#include "data/master/master_data_archive.h"
#include "data/master/master_data_cache.h"
#include "data/rules/room_display_data.h"
#include "fuzz/target.h"

namespace ostrel {
namespace {

void LoadTables() {
  static const bool loaded = [] {
    MasterDataCache::LoadAll(MasterDataArchive::Pack({
        {"/constant", R"({"data":[{"id":30501,"value":"6"},{"id":30502,"value":"11"},
            {"id":30503,"value":"2"},{"id":30504,"value":"3"},{"id":30505,"value":"1"},
            {"id":30506,"value":"1"}]})"},
        {"/room/item", R"({"data":[{"id":1,"width":1,"height":1},{"id":2,"width":2,"height":2},
            {"id":3,"width":3,"height":2},{"id":4,"width":0,"height":1},
            {"id":5,"width":-2147483648,"height":-1},{"id":6,"width":2147483647,"height":1}]})"},
        {"/room/bromide/frame", R"({"data":[{"id":1,"cardId":0,"minExceed":0,"maxExceed":5}]})"},
    }));
    return true;
  }();
  (void)loaded;
}

}  // namespace

OSTREL_FUZZ(input) {
  LoadTables();
  RoomDisplayData room;
  room.LoadFormationInfo(RoomInfoUtil::JsonToFormationInfo(AsText(input)));
  for (const auto& interior : room.InteriorDataList()) {
    Insist(interior->column >= 0 && interior->row >= 0 && interior->columnCount >= 1 &&
               interior->rowCount >= 1 &&
               interior->column + interior->columnCount <= room.ColumnCount() &&
               interior->row + interior->rowCount <= room.RowCount(),
           "an interior stands outside the grid");
  }
  const std::string written = room.GetFormationJson(1, 1);
  RoomDisplayData again;
  again.LoadFormationInfo(RoomInfoUtil::JsonToFormationInfo(written));
  Insist(again.GetFormationJson(1, 1) == written, "a layout changed on its way through its text");
}

}  // namespace ostrel
