// The slots through which the service layer reports errors. It shows nothing itself: the
// application installs the handlers. A report into an empty slot is dropped.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "service/core/vyn_enum.h"

namespace ostrel {

class FileError;
class WebRequest;

class VynServiceErrorDelegate {
 public:
  using ApiErrorOperationDelegate = std::function<void(VynEnum::HttpErrorOperationType)>;

  struct ApiErrorObject {
    // An HTTP error status, a failed connection or an answer that cannot be read, and not a
    // result code of the server.
    bool isNetworkError = false;
    std::shared_ptr<const WebRequest> webRequest;
    int resultCode = 0;
    std::string errorMessage;
    // Gives the player's choice to the request that this report is about, whichever others have
    // failed since. It does nothing once the failure has had its answer.
    ApiErrorOperationDelegate answer = [](VynEnum::HttpErrorOperationType) {};
  };

  struct ResourceManagerErrorObject {
    VynEnum::ResourceManagerErrorType errorType = VynEnum::ResourceManagerErrorType::DOWNLOAD_ERROR;
    std::string msg;
    // Why a downloaded file could not be written, when that was the error.
    std::shared_ptr<const FileError> fileError;
    // A downloaded file that was found missing or damaged, when that was the error. It is no
    // longer counted as downloaded, and is fetched again where it is next needed.
    std::filesystem::path lostFile;
    // The server answered, but not with the file: an error status, a redirect that no transfer
    // may follow, or an address that no transfer can use. Only the server can mend it.
    bool isServerFault = false;
  };

  using ApiErrorDelegate = std::function<void(const ApiErrorObject&)>;
  using ResourceManagerErrorDelegate = std::function<void(const ResourceManagerErrorObject&)>;

  static void SetResourceErrorDelegate(ResourceManagerErrorDelegate handler);
  static void InvokeResourceErrorDelegate(const ResourceManagerErrorObject& errorObject);

  static void SetApiErrorDelegate(ApiErrorDelegate handler);
  static void InvokeApiErrorDelegate(const ApiErrorObject& errorObject);

  static void SetApiErrorOperationDelegate(ApiErrorOperationDelegate handler);
  static void InvokeApiErrorOperationDelegate(VynEnum::HttpErrorOperationType operationType);

  // How many resource and API errors have been reported so far, so that a caller can tell whether
  // the failure that reached it was told to the player on its way.
  static int ReportCount() { return _reportCount; }

 private:
  static ResourceManagerErrorDelegate _resourceErrorDelegate;
  static ApiErrorDelegate _apiErrorDelegate;
  static ApiErrorOperationDelegate _apiErrorOperationDelegate;
  static int _reportCount;
  static const bool kForgets;
};

using ApiErrorObject = VynServiceErrorDelegate::ApiErrorObject;
using ResourceManagerErrorObject = VynServiceErrorDelegate::ResourceManagerErrorObject;

}  // namespace ostrel
