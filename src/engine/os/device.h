// Facts about this build and the machine that it runs on.
#pragma once

#include <string>

namespace ostrel::Device {

std::string AppVersion();
// The language's name in English, such as "Japanese".
std::string SystemLanguage();
// Such as "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0".
std::string OperatingSystem();
std::string Model();
// 32 hex digits, the same at every start. The machine's own id cannot be told from it.
std::string UniqueIdentifier();
int ProcessorCount();
int MemoryMegabytes();
// Whether any network but the loopback is up. A desktop has no mobile carrier.
bool IsOnLocalNetwork();

}  // namespace ostrel::Device
