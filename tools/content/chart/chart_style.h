// What each difficulty asks of the player.
#pragma once

#include <array>

#include "tools/content/chart/cues.h"

namespace ostrel::content {

// The drum strokes that may join a note of the tune as a pair. Each includes those before it.
enum class Pairs { kNone, kCymbals, kDownbeats, kAll };

// Times are seconds.
struct ChartStyle {
  double noteGap = 0;   // Between one moment with notes and the next.
  double drumGap = 0;   // The same for a drum stroke that stands alone.
  double thumbGap = 0;  // From lifting a thumb to its next note.
  double minHold = 0;   // A shorter note of the tune is a tap.
  int gridTicks = 1;    // Short notes off this grid are left out.
  Pairs pairs = Pairs::kNone;
  bool drumsUnderHolds = false;
  bool flicksHaveDirections = false;
  bool flicksOnLeaps = false;
  bool holdsEndInFlicks = false;
  int maxSlideLegs = 0;
  int tinyTicks = 0;  // Between the passing points of a hold; 0 for none.
};

// By difficulty: the tutorial's, then Easy to EX.
inline constexpr std::array<ChartStyle, 5> kChartStyles = {{
    {.noteGap = 1.0, .drumGap = 1.6, .thumbGap = 0.6, .minHold = 1.1, .gridTicks = kTicksPerBeat},
    {.noteGap = 0.65,
     .drumGap = 1.0,
     .thumbGap = 0.6,
     .minHold = 1.1,
     .gridTicks = kTicksPerBeat,
     .pairs = Pairs::kCymbals},
    {.noteGap = 0.32,
     .drumGap = 0.6,
     .thumbGap = 0.32,
     .minHold = 0.75,
     .gridTicks = kTicksPerBeat / 2,
     .pairs = Pairs::kCymbals,
     .maxSlideLegs = 1},
    {.noteGap = 0.16,
     .drumGap = 0.32,
     .thumbGap = 0.3,
     .minHold = 0.65,
     .pairs = Pairs::kDownbeats,
     .drumsUnderHolds = true,
     .flicksHaveDirections = true,
     .holdsEndInFlicks = true,
     .maxSlideLegs = 2,
     .tinyTicks = kTicksPerBeat / 2},
    {.noteGap = 0.105,
     .drumGap = 0.105,
     .thumbGap = 0.18,
     .minHold = 0.48,
     .pairs = Pairs::kAll,
     .drumsUnderHolds = true,
     .flicksHaveDirections = true,
     .flicksOnLeaps = true,
     .holdsEndInFlicks = true,
     .maxSlideLegs = 6,
     .tinyTicks = kTicksPerBeat / 4},
}};

}  // namespace ostrel::content
