// A scenario script.
#include "data/rules/csv_parser.h"
#include "data/rules/story_data.h"
#include "fuzz/target.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  CSVParser<StoryData>::Parse(AsText(input));
}

}  // namespace ostrel
