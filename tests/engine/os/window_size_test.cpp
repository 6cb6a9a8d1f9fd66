#include "engine/os/window_size.h"

#include <gmock/gmock.h>

#include "engine/os/files.h"
#include "tests/support/temporary_folder.h"

namespace ostrel {
namespace {

constexpr WindowSize kDesign{1280, 720};

TEST(WindowSize, OpensAtTheLargestDesignShapeThatTheDisplayHolds) {
  const struct {
    WindowSize room;
    WindowSize opened;
  } cases[] = {
      {{1024, 768}, {1024, 576}},     // 4:3: as wide as the screen
      {{1920, 1040}, {1848, 1040}},   // a panel takes height
      {{2560, 1080}, {1920, 1080}},   // wider than the design
      {{1280, 720}, {1280, 720}},     // just the design
      {{400, 300}, kSmallestWindow},  // too small for any page
  };
  for (const auto& [room, opened] : cases) {
    EXPECT_EQ(OpeningSize(kDesign, room, std::nullopt), opened) << room.width << "x" << room.height;
  }
}

TEST(WindowSize, KeepsTheSizeThatThePlayerChoseWhileItFits) {
  const ChosenWindow square{.size = {900, 900}};
  EXPECT_EQ(OpeningSize(kDesign, {1920, 1040}, square), square.size);
  // The same player on a smaller display keeps the shape.
  EXPECT_EQ(OpeningSize(kDesign, {1024, 600}, square), (WindowSize{600, 600}));
}

TEST(WindowSize, ReadsBackWhatItWroteAndNothingDamaged) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "window.json";
  EXPECT_EQ(ReadChosenWindow(file), std::nullopt);
  const ChosenWindow chosen{.size = {1000, 700}, .isMaximized = true};
  WriteChosenWindow(file, chosen);
  EXPECT_EQ(ReadChosenWindow(file), chosen);
  for (const char* damaged : {"{", R"({"width":-5,"height":700})", R"({"width":"wide"})",
                              R"({"width":100000,"height":700})"}) {
    ReplaceFile(file, AsBytes(damaged));
    EXPECT_EQ(ReadChosenWindow(file), std::nullopt) << damaged;
  }
}

}  // namespace
}  // namespace ostrel
