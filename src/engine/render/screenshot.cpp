/*
 * Builds one frame with the compositor into a new draw list, lets a window's renderer draw it to a
 * bitmap, and can store that as PNG.
 */
#include "engine/render/screenshot.h"

#include "engine/os/files.h"
#include "engine/os/window.h"
#include "engine/render/compositor.h"
#include "engine/render/gl/renderer.h"

namespace ostrel {

Bitmap TakeScreenshot() {
  Renderer& renderer = Window::AnyRenderer();
  DrawList list(renderer.Batching());
  GetSystem<Compositor>().BuildFrame(list);
  return renderer.DrawToBitmap(list);
}

void SaveScreenshot(const std::filesystem::path& pngFile) {
  ReplaceFile(pngFile, EncodePng(TakeScreenshot()));
}

}  // namespace ostrel
