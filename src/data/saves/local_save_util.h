// Wipes the saves when the account goes or changes.
#pragma once

namespace ostrel::LocalSaveUtil {

// The device id, the document marks and the sort of the member stories stay.
void ResetUserLocalSave();
// Empties the save folder and the backups' alike, since a main copy that is gone is read from its
// backup. The saves that are already in memory stay, until they are reset or saved again.
void TruncateDataBase();
// Reads the saves of settings, each of which goes back to its defaults when it is damaged, so that
// the title finds their damage before the player starts rather than on some later screen.
void LoadSettingSaves();
// Throws LocalSaveError, naming the player's record, when both its copies are gone while the
// title's ids still name a player: that player was lost here, not never made, and a new
// registration would leave them behind without a word.
void CheckPlayerKept();
// Removes the records that neither copy holds any more, as LocalSaveFile::RemoveLost does, and the
// title's ids too once no record of the player is left, since they would name a lost player.
void RemoveLostSaves();

}  // namespace ostrel::LocalSaveUtil
