/*
 * Asks the kernel, a few small text files of the system, ICU, SDL and GLib about the machine. No
 * answer is kept between calls. A text file that is missing or lacks the wanted line reads as an
 * empty string, and the callers then leave that part out or put a kernel fact in its place.
 */
#include "engine/os/device.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <thread>

#include <SDL_cpuinfo.h>
#include <fmt/format.h>
#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/locid.h>

namespace ostrel::Device {
namespace {

// The rest of the file's first line that starts with `prefix`; empty when there is none.
std::string LineOf(const char* file, std::string_view prefix = {}) {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return {};
}

utsname Kernel() {
  // Zeroed first, so that the fields read as empty strings should uname fail.
  utsname kernel{};
  ::uname(&kernel);
  return kernel;
}

}  // namespace

std::string AppVersion() {
  return "1.0.0";
}

std::string SystemLanguage() {
  icu::UnicodeString name;
  std::string text;
  icu::Locale::getDefault().getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
  return text.empty() ? "Unknown" : text;
}

std::string OperatingSystem() {
  std::string distribution = LineOf("/etc/os-release", "PRETTY_NAME=");
  // The value may stand in quotes, and these would otherwise end up in the middle of the text.
  std::erase(distribution, '"');
  const utsname kernel = Kernel();
  return fmt::format("{}{}{} {}", distribution, distribution.empty() ? "" : " / ", kernel.sysname,
                     kernel.release);
}

std::string Model() {
  const std::string product = LineOf("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("PC ({})", Kernel().machine) : product;
}

std::string UniqueIdentifier() {
  // Half of the 64 hex digits that a SHA-256 digest has.
  constexpr std::size_t kLength = 32;
  std::string machine = LineOf("/etc/machine-id");
  // The host's name then serves as the key, so the identifier changes when the host is renamed.
  if (machine.empty()) machine = Kernel().nodename;
  // The machine's id is confidential, so only a keyed hash of it may leave.
  char* digest =
      g_compute_hmac_for_string(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(machine.data()),
                                machine.size(), "ostrel", -1);
  std::string identifier(digest, kLength);
  g_free(digest);
  return identifier;
}

int ProcessorCount() {
  // The standard library may answer 0 when it cannot tell.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int MemoryMegabytes() {
  return SDL_GetSystemRAM();
}

bool IsOnLocalNetwork() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return false;
  bool isUp = false;
  // One running interface settles it. `first` is left alone, since freeifaddrs needs the head of
  // the list.
  for (const ifaddrs* entry = first; entry && !isUp; entry = entry->ifa_next) {
    isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(first);
  return isUp;
}

}  // namespace ostrel::Device
