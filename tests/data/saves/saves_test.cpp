/*
 * Changes the local save records, loads them again, and checks what is left after a wipe or after
 * damage to their files. A record has one instance, which Load fills anew in place, so a reference
 * taken before a Load shows afterwards what the file really held. The transfer login is split: its
 * type goes to the file, its address and password to a credential store. The fixture is built anew
 * for every test, so no test may count on the records of another.
 */
#include "data/common/appli_date_time_util.h"
#include "data/saves/local_save_card_list_setting.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "data/saves/local_save_deck.h"
#include "data/saves/local_save_document.h"
#include "data/saves/local_save_force_info.h"
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_information.h"
#include "data/saves/local_save_notation_version.h"
#include "data/saves/local_save_present.h"
#include "data/saves/local_save_setting.h"
#include "data/saves/local_save_shop_limited.h"
#include "data/saves/local_save_user.h"
#include "data/saves/local_save_util.h"
#include "data/stores/server_data.h"
#include "engine/core/time.h"
#include "engine/os/files.h"
#include "service/user/local_save_file.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

using namespace std::chrono_literals;

class SavesTest : public EngineTest {
 protected:
  // Counts back from the server's clock rather than the device's, and gives the text form in which
  // start times are stored.
  static std::string Ago(std::chrono::seconds span) {
    return AppliDateTimeUtil::DateTimeTostring(ServerData::Now() - span);
  }

  FreshInstall _install;
};

// Reads the file itself, past the instance in memory, so that a test sees what was really written.
std::string TransferFileText() {
  // Being static, the text can be set by the lambda without a capture.
  static std::string text;
  LocalSaveFile(LocalSaveDataTransferUserInfo::kFileName).Read([](std::string_view json) {
    text = json;
  });
  return text;
}

TEST_F(SavesTest, KeyringTheTransferLoginStaysOutOfTheFile) {
  ASSERT_TRUE(LocalSaveDataTransferUserInfo::Instance().SaveData(AppliEnum::DataTransferType::MAIL,
                                                                 "a@example.com", "secret"));
  EXPECT_EQ(TransferFileText(), R"({"type":1})");
  // The Load makes the record come back from what was kept, so the password below is not merely
  // the one left in memory.
  LocalSaveDataTransferUserInfo::Load();
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "secret");

  LocalSaveUtil::ResetUserLocalSave();
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Email(), "");
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "");
}

TEST_F(SavesTest, NoTransferLoginIsKeptWithoutASecretStore) {
  auto& info = LocalSaveDataTransferUserInfo::Instance();
  EXPECT_FALSE(LocalSaveDataTransferUserInfo::CanKeepLogin());
  // The login is refused as a whole: the type stays NONE and no file appears, so no record claims
  // a login whose password was lost.
  EXPECT_FALSE(info.SaveData(AppliEnum::DataTransferType::MAIL, "a@example.com", "secret"));
  EXPECT_EQ(info.type, AppliEnum::DataTransferType::NONE);
  EXPECT_FALSE(FileExists(LocalSaveFile(LocalSaveDataTransferUserInfo::kFileName).MainPath()));
  EXPECT_EQ(info.Password(), "");
  EXPECT_TRUE(info.SaveData(AppliEnum::DataTransferType::GOOGLE, "", ""))
      << "a sign-in without a password needs no keyring";

  // Writes the older form of the file directly, with the login in plain text beside the type.
  LocalSaveFile(LocalSaveDataTransferUserInfo::kFileName)
      .Write(R"({"type":1,"email":"a@example.com","password":"secret"})");
  LocalSaveDataTransferUserInfo::Load();
  LocalSaveDataTransferUserInfo::Save();
  EXPECT_EQ(TransferFileText(), R"({"type":1})") << "an older file loses its login";
}

TEST_F(SavesTest, KeyringALoginInAnOlderFileMovesToTheCredentialStore) {
  LocalSaveFile(LocalSaveDataTransferUserInfo::kFileName)
      .Write(R"({"type":1,"email":"a@example.com","password":"secret"})");
  // No Load comes before this: Save has to take in the older file first, or it would write the
  // defaults over it and lose the login.
  LocalSaveDataTransferUserInfo::Save();
  EXPECT_EQ(TransferFileText(), R"({"type":1})");
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Email(), "a@example.com");
}

TEST_F(SavesTest, ListsKeepOneEntryPerKeyAcrossALoad) {
  auto& decks = LocalSaveDeck::Instance();
  decks.SaveLastUsedDeckNo(5, 3);
  decks.SaveLastUsedDeckNo(5, 2);
  LocalSaveDeck::Load();
  // The second deck for music 5 replaced the first instead of adding an entry. No Save is called
  // in between, so SaveLastUsedDeckNo has to write the file itself.
  EXPECT_EQ(ToJson(decks), R"({"lastUsedDeckDataList":[{"deckNo":2,"musicId":5}]})");
  // A music without an entry gives deck 1.
  EXPECT_EQ(decks.GetLastUsedDeckNo(6), 1);

  auto& terms = LocalSaveNotationVersion::Instance();
  terms.SetVersion(2, 4);
  // The stored version 4 is new to someone who knows 3, but not to someone who knows 4.
  EXPECT_TRUE(terms.HasNewVersion(2, 3));
  EXPECT_FALSE(terms.HasNewVersion(2, 4));

  auto& offers = LocalSaveShopLimited::Instance();
  offers.UpdatePlayCount(7);
  // The second argument is the limit: one play of two leaves the offer open, and the second play
  // closes it.
  EXPECT_TRUE(offers.IsPlay(7, 2));
  offers.UpdatePlayCount(7);
  EXPECT_FALSE(offers.IsPlay(7, 2));
}

TEST_F(SavesTest, AnAutoPlayRunCountsDownAndKeepsItsLive) {
  auto& save = LocalSaveInGame::Instance();
  save.autoPlayStartSetCount = save.autoPlayCount = 2;
  save.context = std::make_shared<InGameParameters>();
  save.context->speed = 9.5f;
  // Counts from 2 to 1 and must write the record too, since the Load that follows has to find both
  // the count and the context.
  save.DecreaseAutoPlayCount();
  LocalSaveInGame::Load();
  EXPECT_TRUE(save.IsAutoPlay());
  EXPECT_EQ(save.context->speed, 9.5f);
  // What the context never held stays null after the load and does not come back as an empty
  // object.
  EXPECT_FALSE(save.context->eventLiveData);

  // The run ends when the count goes from 1 to 0.
  save.DecreaseAutoPlayCount();
  EXPECT_FALSE(save.IsAutoPlay());
}

TEST_F(SavesTest, NewsIsReadWhenMarkedSinceItsStartOrAWeekOld) {
  auto& save = LocalSaveInformation::Instance();
  // At exactly seven days the item counts as read, although nothing has marked it.
  EXPECT_TRUE(save.IsRead({.startAt = Ago(7 * 24h)}));

  InformationModel item{.startAt = Ago(24h)};
  item.id = "n1";
  EXPECT_FALSE(save.IsRead(item));
  save.UpdateReadBadgeData(item.id, item.startAt);
  EXPECT_TRUE(save.IsRead(item));
  // The mark was made for a start 24 hours ago. The same id with a start 1 hour ago is newer than
  // its mark, so it counts as unread again.
  item.startAt = Ago(1h);
  EXPECT_EQ(save.GetUnReadInformationCount({MakeRow(item)}), 1);
}

TEST_F(SavesTest, ForcedNoticesReturnOnANewDayOrInANewOrder) {
  LoadMasterTables({{"/constant", R"([{"id":20002,"value":"4"}])"}});
  auto& save = LocalSaveForceInfo::Instance();
  EXPECT_FALSE(save.IsForceOpenedToday());
  // Before the first UpdateDate even an empty list counts as different.
  EXPECT_TRUE(save.IsDiffIdExist({}));

  save.UpdateDate({"10", "11"});
  EXPECT_TRUE(save.IsForceOpenedToday());
  EXPECT_FALSE(save.IsDiffIdExist({"10", "11"}));
  // The ids are compared in their order, so the same two the other way round are a new list.
  EXPECT_TRUE(save.IsDiffIdExist({"11", "10"}));
  // A full 24 hours reach the next day whatever time the test is run at.
  Time::SkipWallClock(24h);
  EXPECT_FALSE(save.IsForceOpenedToday());
}

TEST_F(SavesTest, FiltersLetEverythingThroughUntilTheyAreSet) {
  LoadMasterTables({{"/present/filter", R"([{"id":1},{"id":2},{"id":3}])"},
                    {"/member", R"([{"id":101},{"id":102}])"}});
  auto& presents = LocalSavePresent::Instance();
  // With nothing set, the list is made of all the ids in the master table.
  EXPECT_EQ(presents.GetFilterIdListForString(), "1,2,3");
  presents.SetFilter({1, 2, 3});
  // A filter that names every id in the table holds nothing back, so it counts as not set; leaving
  // out 2 makes it a real one.
  EXPECT_FALSE(presents.IsFilterSeted());
  presents.SetFilter({1, 3});
  EXPECT_TRUE(presents.IsFilterSeted());

  auto& cards = LocalSaveCardListSetting::Instance();
  // The default comes from the member table, so the tables have to be loaded before the record is
  // first used.
  EXPECT_THAT(cards.filter.selectCharacters, ElementsAre(101, 102));
  cards.filter.selectCharacters = {102};
  LocalSaveCardListSetting::Save();
  LocalSaveCardListSetting::Load();
  EXPECT_THAT(cards.filter.selectCharacters, ElementsAre(102));
}

TEST_F(SavesTest, WhatEachWipeLeaves) {
  LocalSaveDeck::Instance().SaveLastUsedDeckNo(5, 3);
  LocalSaveDocument::Instance().memberRelationship = "7";
  LocalSaveDocument::Save();

  // Takes the user's own records, such as the decks, but leaves the document and its file.
  LocalSaveUtil::ResetUserLocalSave();
  EXPECT_EQ(LocalSaveDeck::Instance().GetLastUsedDeckNo(5), 1);
  EXPECT_TRUE(std::filesystem::exists(LocalSaveDocument::GetFilePath()));

  // Removes the file only. The instance keeps its value until the next Load, so code that wipes
  // the data has to load again before it reads.
  LocalSaveUtil::TruncateDataBase();
  EXPECT_FALSE(std::filesystem::exists(LocalSaveDocument::GetFilePath()));
  EXPECT_EQ(LocalSaveDocument::Instance().memberRelationship, "7");
  // Nor does the backup bring it back.
  LocalSaveDocument::Load();
  EXPECT_EQ(LocalSaveDocument::Instance().memberRelationship, "");
}

// A record whose loss costs only itself, the device's settings or the title's ids, goes back to
// its defaults rather than stopping the start, and both copies are written again at once, so that
// the next start finds it sound.
TEST_F(SavesTest, ADamagedRecordOfSettingsGoesBackToItsDefaultsInBothCopies) {
  const auto damage = [](const std::filesystem::path& file) {
    ReplaceFile(file, AsBytes("damaged"));
  };
  // Differs from the default of 0.8, so that a return to the defaults can be seen.
  LocalSaveSetting::Instance().bgm = 0.2f;
  LocalSaveSetting::Save();
  LocalSaveUser::Instance().playerId = "100000001";
  LocalSaveUser::Save();
  // With the main file alone damaged, the backup would bring the saved values back and nothing
  // would be lost.
  for (const auto& file : {LocalSaveSetting::GetFilePath(), LocalSaveSetting::GetBackUpFilePath(),
                           LocalSaveUser::GetFilePath(), LocalSaveUser::GetBackUpFilePath()}) {
    damage(file);
  }

  EXPECT_NO_THROW(LocalSaveSetting::Load());
  EXPECT_EQ(LocalSaveSetting::Instance().bgm, 0.8f);
  EXPECT_NO_THROW(LocalSaveUser::Load());
  EXPECT_EQ(LocalSaveUser::Instance().playerId, "");
  // Only the settings' loss is told: the ids come again from the login.
  EXPECT_THAT(LocalSaveFile::TakeStartedAgain(), ElementsAre(LocalSaveSetting::kFileName));

  // The backup alone now holds the defaults: a record that came back from it is no loss to tell,
  // whereas one lost again would be.
  LocalSaveSetting::Instance().bgm = 0.2f;
  // The 0.2 in memory was never saved, and the backup is left whole, so 0.8 has to come from
  // there.
  damage(LocalSaveSetting::GetFilePath());
  EXPECT_NO_THROW(LocalSaveSetting::Load());
  EXPECT_EQ(LocalSaveSetting::Instance().bgm, 0.8f);
  EXPECT_THAT(LocalSaveFile::TakeStartedAgain(), testing::IsEmpty())
      << "the backup was written again";
  EXPECT_EQ(LocalSaveFile::RemoveLost(), 0);
}

}  // namespace
}  // namespace ostrel
