/*
 * Supplies local versions of the services outside the game and keeps a journal of what they are
 * asked to do. The constructor puts one in each slot, and their lines go through
 * OutsideServices::Record to a file and to a list in memory. The file is opened at the first line
 * and given up at the first error, while the list carries on without it.
 */
#include "shell/services/outside_services.h"

#include <filesystem>
#include <set>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "shell/services/local_advertising.h"
#include "shell/services/local_notifications.h"

namespace ostrel {
namespace {

constexpr std::size_t kJournalLength = 500;
// 1,048,576 bytes. The size is tested only on opening, so the file can grow past this during a
// run.
constexpr std::uintmax_t kJournalFileLimit = 1 << 20;

// Started afresh once it is large, with the one before kept beside it.
std::unique_ptr<FileAppender> OpenJournal(const std::filesystem::path& file) {
  try {
    auto journal = std::make_unique<FileAppender>(file);
    if (static_cast<std::uintmax_t>(journal->Size()) <= kJournalFileLimit) return journal;
    // Closes the file before the rename, which some systems refuse for an open file. The second
    // opening then starts a new one under the old name.
    journal.reset();
    RenameFile(file, file.string() + ".old");
    return std::make_unique<FileAppender>(file);
  } catch (const FileError& error) {
    ReportWarning(fmt::format("the services outside the game keep no journal: {}", error.what()));
    // Null tells WriteDown to do without a file.
    return nullptr;
  }
}

// Formats and records in one step; fmt checks the format string against the arguments at compile
// time.
template <class... Args>
void Record(fmt::format_string<Args...> format, Args&&... args) {
  Outside().Record(fmt::format(format, std::forward<Args>(args)...));
}

class LocalCloud : public CloudService, public Object {
  Task<bool> CheckAndFixDependencies() override {
    // The caller gets its answer a frame later, not within the call.
    co_await NextFrame();
    co_return true;
  }
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    std::string line = "analytics: " + name;
    // An event cloud_auth_error with value x, logged by the two-string LogEvent, reads "analytics:
    // cloud_auth_error cloud_auth_error=x".
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    Outside().Record(std::move(line));
  }
  void SetCrashUserId(const std::string& userId) override { Record("crash user: {}", userId); }
  void ReportNonFatal(const std::string& message) override { Record("crash report: {}", message); }
};

class LocalTracker : public AttributionTracker {
  void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) override {
    if (!revenue) return Record("attribution: {}", token);
    Record("attribution: {} {} {} {}", token, revenue->amount, revenue->isoCurrencyCode,
           revenue->transactionId);
  }
};

// Grants whatever is asked for.
class LocalHost : public HostApplication {
  void SetSpeakerphoneOn(bool isOn) override { Record("speakerphone: {}", isOn); }
  void OpenAppSettings() override { Record("application settings opened"); }
  int VersionCode() const override { return 1; }
  bool IsGranted(const std::string& permission) const override {
    return _granted.contains(permission);
  }
  void RequestPermission(const std::string& permission) override {
    Record("permission asked: {}", permission);
    // Granted within the call, so the next IsGranted for it is already true.
    _granted.insert(permission);
  }

  // Held in memory only, so a new run starts with nothing granted.
  std::set<std::string> _granted;
};

}  // namespace

OutsideServices::OutsideServices()
    : cloud(std::make_shared<LocalCloud>()),
      attribution(std::make_shared<LocalTracker>()),
      notifications(MakeLocalNotificationCenter()),
      video(MakeLocalVideoNetwork()),
      offerwall(MakeLocalOfferwall()),
      host(std::make_shared<LocalHost>()) {}

OutsideServices::~OutsideServices() = default;

void OutsideServices::Record(std::string line) {
  // Must come before the move below, which leaves the line without its text.
  WriteDown(line);
  // The oldest line makes room: the 501st pushes out the first.
  if (journal.size() == kJournalLength) journal.erase(journal.begin());
  journal.push_back(std::move(line));
}

// The file is for whoever wants to see what the game would have sent, so it never stops the game:
// a file that cannot be written, or something else in its place, is done without.
void OutsideServices::WriteDown(const std::string& line) {
  // There is one attempt only. The flag is set even when no folder is chosen yet, so the folder
  // must be chosen before the first line for a file to be kept.
  if (!std::exchange(_isJournalFileTried, true) && IsPersistentDataFolderChosen()) {
    _journalFile = OpenJournal(PersistentDataFolder() / kJournalFile);
  }
  if (!_journalFile) return;
  // Cut to whole seconds, because fmt would otherwise print the fraction with %S.
  const auto now = std::chrono::floor<std::chrono::seconds>(Time::UtcNow());
  try {
    _journalFile->Append(fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {}\n", now, line));
  } catch (const FileError& error) {
    ReportWarning(
        fmt::format("the journal of the services outside the game stops: {}", error.what()));
    // Later lines skip the file and go only to the list in memory, so one failure gives one
    // warning.
    _journalFile.reset();
  }
}

}  // namespace ostrel
