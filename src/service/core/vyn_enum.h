// The enumerations that requests, downloads and bundles share.
#pragma once

namespace ostrel::VynEnum {

// The player's choice after a request has failed. CLOSE: the player closed the failure's popup and
// stays where they are. GO_TITLE: the game leaves for the title.
enum class HttpErrorOperationType { RETRY, GO_TITLE, IGNORE_ERROR, CLOSE };

enum class ResourceManagerErrorType {
  DOWNLOAD_ERROR,
  NETWORK_NOT_CONNECTED,
  HASH_ERROR,
  FILE_NOT_FOUND
};

enum class HttpRequestType { GET, POST };

enum class ResourceLoadType {
  STREAMING,  // What is shipped with the application, else what was downloaded.
  DOWNLOAD,   // Only what was downloaded.
  MAX_NUM,
};

enum class ResourceMemoryType {
  LOCAL,
  GLOBAL,  // Stays loaded when the page changes.
  MAX_NUM,
};

}  // namespace ostrel::VynEnum
