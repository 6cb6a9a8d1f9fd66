/*
 * Walks from the given files through their quoted includes and hashes a listing of every path with
 * the hash of its text. When a file is missing or newer than the running program, the walk stops
 * and the program's own identity is returned instead. The listing follows the order of the walk,
 * which the order of `files` and of the includes decides.
 */
#include "tools/content/code_fingerprint.h"

#include <set>

#include <fmt/format.h>

#include "engine/os/files.h"
#include "service/core/crypto_util.h"

namespace ostrel::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "/proc/self/exe";

std::vector<std::string> IncludedFiles(const fs::path& root, std::string_view code) {
  constexpr std::string_view kInclude = "#include \"";
  std::vector<std::string> files;
  for (std::size_t at = code.find(kInclude); at != code.npos; at = code.find(kInclude, at)) {
    at += kInclude.size();
    fs::path header = code.substr(at, code.find('"', at) - at);
    if (!fs::exists(root / header)) header = "src" / header;
    files.push_back(header);
    // replace_extension changes header itself, so this second push adds the .cpp path.
    if (fs::exists(root / header.replace_extension(".cpp"))) files.push_back(header);
  }
  return files;
}

}  // namespace

std::string CodeFingerprint(const fs::path& root, std::vector<std::string> files) {
  const fs::file_time_type linkedAt = fs::last_write_time(kProgram);
  std::set<std::string> seen;
  std::string listing;
  while (!files.empty()) {
    const std::string file = std::move(files.back());
    files.pop_back();
    // Headers that include each other would otherwise keep the walk going forever.
    if (!seen.insert(file).second) continue;

    // This program was not made from the code on disk: its products must not pass for that code's.
    std::error_code isMissing;
    if (fs::last_write_time(root / file, isMissing) > linkedAt || isMissing) {
      return ProgramIdentity();
    }
    const Bytes code = ReadFile(root / file);
    listing += fmt::format("{} {}\n", file, CryptoUtil::Sha1(code));
    std::ranges::move(IncludedFiles(root, AsText(code)), std::back_inserter(files));
  }
  return CryptoUtil::Sha1(listing);
}

std::string ProgramIdentity() {
  return fmt::format("{} {}", fs::file_size(kProgram),
                     fs::last_write_time(kProgram).time_since_epoch().count());
}

}  // namespace ostrel::content
