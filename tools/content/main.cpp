// ostrel-content: builds content/ and the templates into what ships and what is served.
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/asset/content_layout.h"
#include "tools/content/build_cache.h"
#include "tools/content/content_build.h"
#include "tools/content/picture_export.h"

// The font and drawing libraries keep their caches until the process ends.
extern "C" const char* __asan_default_options() {
  // AddressSanitizer looks this function up by name at startup, hence the C linkage; the option
  // turns off its leak check at exit.
  return "detect_leaks=0";
}

namespace ostrel::content {
namespace {

void ShowProgress(std::size_t finished, std::size_t total) {
  // The carriage return lets the next count overwrite this one; Run ends the line afterwards.
  fmt::print(stderr, "Building content: {}/{}\r", finished, total);
}

int Run(int argc, char** argv) {
  // hardware_concurrency may return 0, which leaves RunJobs with the calling thread alone.
  BuildOptions options{.sources = ".",
                       .output = ContentLayout::OfThisBuild().root,
                       .cache = BuildCache::DefaultFolder(),
                       .threads = std::thread::hardware_concurrency()};
  CLI::App app("Builds the sample content and the templates for the client and the server.");
  // Options copy these defaults when they are added, so this has to come first.
  app.option_defaults()->always_capture_default();
  app.add_option("--root", options.sources, "The project's folder")->check(CLI::ExistingDirectory);
  app.add_option("--output", options.output, "The folder to fill");
  app.add_option("--cache", options.cache, "Where built products are kept between runs");
  app.add_option("-j,--jobs", options.threads, "Jobs to run at once")->check(CLI::Range(1, 256));
  std::vector<std::pair<std::string, std::string>> exports;
  app.add_option("--export", exports, "After building, write a picture out")
      ->type_name("BUNDLE[#NAME] FILE.png")
      ->default_str("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // Prints the help and gives exit code 0. Other parse errors go on to main.
    return app.exit(help);
  }
  if (!std::filesystem::is_directory(options.sources / "content")) {
    throw std::runtime_error(
        fmt::format("{} has no content folder; see --root", options.sources.string()));
  }
  // The fingerprints are taken from the same checkout as the sources.
  options.code = options.sources;
  // Only a terminal gets progress; in a log the carriage returns would pile up.
  if (isatty(STDERR_FILENO)) options.progress = ShowProgress;

  const BuildReport report = BuildContent(options);
  if (options.progress && report.jobsRun > 0) fmt::print(stderr, "\n");
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (!report.errors.empty()) return EXIT_FAILURE;
  // Reached after a build without errors, and also when the output was already up to date.
  for (const auto& [address, file] : exports) ExportPicture({options.output}, address, file);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ostrel::content

int main(int argc, char** argv) {
  try {
    return ostrel::content::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ostrel-content: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
