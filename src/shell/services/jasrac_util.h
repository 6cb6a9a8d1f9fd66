// Tells the server of each download of a song's sound or video, for the accounting of the music
// copyright society.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace ostrel::JasracUtil {

// Learns which files are songs. Needs the catalogue and the master data.
void SetJasracResourceInfo();

// Both take a file's storage name.
bool IsMusicFile(const std::string& assetBundleHash);
int GetMusicVersionId(const std::string& assetBundleHash);

Task<> SendMusicDownloadLog(int musicVersionId);

}  // namespace ostrel::JasracUtil
