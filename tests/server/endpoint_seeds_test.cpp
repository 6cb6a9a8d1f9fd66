// The fuzzer of request bodies reaches a handler only through a seed that names its path, so every
// endpoint that the server serves has one. A seed may come before its handler.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "server/api/route.h"

namespace ostrel::server {
namespace {

TEST(EndpointSeeds, NameEveryEndpointThatTheServerServes) {
  std::set<std::string> seeded;
  for (const auto& entry : std::filesystem::directory_iterator("fuzz/seeds/server_endpoint")) {
    std::ifstream file(entry.path());
    std::string path;
    std::getline(file, path);
    seeded.insert(path);
  }
  std::set<std::string> served;
  for (const std::string_view path : Route::Paths()) {
    // Tests register endpoints of their own.
    if (!path.starts_with("test/")) served.emplace(path);
  }
  ASSERT_FALSE(served.empty());
  for (const auto& path : served) EXPECT_TRUE(seeded.contains(path)) << "no seed for " << path;
}

}  // namespace
}  // namespace ostrel::server
