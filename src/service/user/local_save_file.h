// The encrypted file of one saved record, with its backup.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class FileError;

// Tells the player that a record whose loss costs only itself could not be written: the game goes
// on with it as it is, and the next save of it tries again. src/app defines it.
void TellUnwrittenSave(const FileError& error);

class LocalSaveFile {
 public:
  struct Source {
    bool hasRecord = false;
    // The main file is damaged.
    bool needsRewrite = false;
  };

  // Takes the record's JSON, and throws when it is no such record.
  using Parser = void (*)(std::string_view json);

  // Makes sure that the save folders exist.
  explicit LocalSaveFile(std::string_view typeName);

  std::filesystem::path MainPath() const;
  std::filesystem::path BackUpPath() const;

  // Hands `parse` the main file, or the backup when that one is missing or damaged; without either
  // copy there is no record. A damaged backup is the caller's error, and so is a copy whose place
  // something else has taken without a sound backup, or a save folder taken by a file: both throw
  // LocalSaveError.
  Source Read(Parser parse) const;
  void Write(std::string_view json) const;
  void Remove() const;

  // Removes every record whose file and backup are both damaged, as `Read` found or would find
  // them, so that the device can start afresh or take an account over. A record that either copy
  // still holds is kept, also when the save folder itself was taken by a file and is made again.
  // Returns how many were removed.
  static int RemoveLost();

  // Whether the saves of that data folder open with these seeds: a copy of one does, or there is
  // none to open. Only regular files are read, and the folders in use are not touched.
  static bool SavesOpenWith(const std::filesystem::path& dataFolder, std::string_view ivSeed,
                            std::string_view keySeed);

  // Whether both save folders are folders, so that records can be written again.
  static bool AreFoldersSound();
  // The records that have gone back to their defaults since the last call, by type name, for the
  // player to be told.
  static void NoteStartedAgain(std::string_view typeName);
  static std::vector<std::string> TakeStartedAgain();

 private:
  std::string _name;
};

}  // namespace ostrel
