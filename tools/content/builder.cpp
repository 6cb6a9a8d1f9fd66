/*
 * Collects the builders that register themselves and offers small helpers for writing one. A
 * BuilderRegistration adds its builder, with the file that declared it, to one list for the whole
 * program, and RegisteredBuilders hands that list out by reference.
 */
#include "tools/content/builder.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

namespace ostrel::content {
namespace {

std::vector<RegisteredBuilder>& Registry() {
  // Made on first use, as registrations in other files may run before this file's own statics are
  // set up.
  static std::vector<RegisteredBuilder> builders;
  return builders;
}

// The compiler may have been given the file by any path.
std::string FromProjectRoot(std::string_view file) {
  const std::size_t start = file.rfind("tools/content/");
  return std::string(start == std::string_view::npos ? file : file.substr(start));
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

BuilderRegistration::BuilderRegistration(Builder builder, std::source_location where) {
  Registry().push_back({std::move(builder), FromProjectRoot(where.file_name())});
  // Sorting after each addition makes the order of distinct names independent of the order in
  // which static objects are constructed.
  std::ranges::sort(Registry(), {}, &Builder::name);
}

const std::vector<RegisteredBuilder>& RegisteredBuilders() {
  return Registry();
}

std::string BundlePathOf(std::string_view source) {
  return std::filesystem::path(source).lexically_relative("content").replace_extension();
}

Bundle SingleAssetBundle(std::string path, std::string_view kind, Bytes bytes) {
  Bundle bundle{.path = std::move(path)};
  // Taken from the bundle, since `path` has been moved from.
  const std::string name = std::filesystem::path(bundle.path).filename();
  bundle.assets.push_back({std::string(kind), name, std::move(bytes)});
  return bundle;
}

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace ostrel::content
