// Looking at the screen, and putting a template on it.
#include <cstdio>

#include <fmt/format.h>

#include "engine/asset/content_folder.h"
#include "engine/core/screen.h"
#include "engine/os/files.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/template/template.h"
#include "engine/ui/panel.h"
#include "tools/drive/dump.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Long enough for what plays when a template appears.
constexpr double kEntranceSeconds = 1;
// Both ink and white show on it.
constexpr Color kBackdrop = Color::Rgb(0xA9A4C8);

// The path is read when the step is parsed and kept by value, since the returned action runs
// later, when `words` may be gone. Whether the content holds such a template is asked only then,
// so a wrong path fails at its own step and not while the script is read.
Action Show(Arguments& words) {
  return [path = words.Text()](Session& session) {
    const AssetPtr<Template> shown = ContentFolder().Resolve<Template>(path);
    if (!shown) throw StepError("the built content has no such template");
    // The stage is cleared only once the template has been found, so a failed lookup leaves what
    // was on the screen.
    const Ref<Node> stage = session.ClearStage();
    shown->Instantiate(stage);
    // A backdrop would hide what a camera shows.
    if (!stage->GetComponentInChildren<Camera>()) stage->AddComponent<Panel>()->SetFill(kBackdrop);
    session.RunSeconds(kEntranceSeconds);
  };
}

// The name is made absolute while the step is read, which fixes the folder it is relative to and
// gives even a bare file name a parent folder to create.
Action Shot(Arguments& words) {
  return [file = std::filesystem::absolute(words.Text())](Session& session) {
    session.RunFrames();
    CreateFolders(file.parent_path());
    SaveScreenshot(file);
  };
}

// The screen's text goes in as an argument of "{}", so braces in it are printed as they are. The
// flush hands the dump over at once, even where stdout is a pipe and would hold it back.
void Dump(Session& session) {
  session.RunFrames();
  fmt::print("{}", DumpScreen());
  std::fflush(stdout);
}

Action Resize(Arguments& words) {
  return [size = words.Size()](Session&) { Screen::Resize(size); };
}

const StepFamily kSteps{
    {"show", "TEMPLATE_PATH", "Puts a template on the screen; as the first step, without the game.",
     Show},
    {"shot", "FILE.png", "Saves a picture of the next frame.", Shot},
    {"dump", "", "Prints what is open, and each visible text and control.",
     [](Arguments&) -> Action { return Dump; }},
    {"size", "WxH",
     "Resizes the window. Narrower than 4:3 or wider than 20:9, it holds the screen between bands.",
     Resize},
};

}  // namespace
}  // namespace ostrel::drive
