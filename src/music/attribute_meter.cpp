/*
 * Draws the percentages as overlapping fills, each reaching to the running total.
 */
#include "music/attribute_meter.h"

#include "data/master/music_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {

OSTREL_REGISTER(AttributeMeter, _imageList);

void AttributeMeter::UpdateView(const DTOMusic& dtoMusic) {
  int sum = 0;
  for (std::size_t i = 0; const int percent : dtoMusic.Attributes()) {
    sum += percent;
    // Shares of 40, 30, 20 and 10 fill to 0.4, 0.7, 0.9 and 1.0. The list needs an image for each
    // percentage, or at() throws.
    _imageList.at(i++)->SetFillAmount(sum / 100.0f);
  }
}

}  // namespace ostrel
