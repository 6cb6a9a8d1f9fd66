// Runs an engine in a window, in real time.
#pragma once

namespace ostrel {

class Engine;
class Window;

// Until the window is closed or the game asks to quit. No frame runs while it is minimised.
void RunFrames(Engine& engine, Window& window);

}  // namespace ostrel
