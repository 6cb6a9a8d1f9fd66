#include "shell/popup/file_error_message.h"

#include <fmt/format.h>

#include "engine/os/files.h"
#include "engine/text/markup.h"

namespace ostrel {

std::string FileErrorMessage(const FileError& error) {
  using enum FileError::Cause;
  // A full disk and a closed folder are mended in the folder; anything else at the file itself.
  const std::filesystem::path& path = error.Path();
  const bool namesFolder = error.GetCause() == kDiskFull || error.GetCause() == kDenied;
  std::string place = EscapeMarkup((namesFolder ? path.parent_path() : path).string());
  if (!place.empty()) place.insert(0, "<br>");
  switch (error.GetCause()) {
    case kDiskFull:
      return fmt::format("端末の空き容量が足りません。<br>空き容量を確保してください。{}", place);
    case kDenied:
      return fmt::format("フォルダに書き込めません。<br>書き込みの権限をご確認ください。{}", place);
    case kNotOwn:
      return fmt::format("ゲームのものではないファイルが<br>置かれています。{}", place);
    case kTooLong:
      return fmt::format("ファイルが破損していて、<br>大きすぎるため読み込めません。{}", place);
    case kOther:
      break;
  }
  return fmt::format("ファイルを読み書きできませんでした。{}", place);
}

}  // namespace ostrel
