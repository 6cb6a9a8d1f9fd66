// The stand-ins for advertising: the video is the sample movie, and the offer wall is empty.
#pragma once

#include <memory>

namespace ostrel {

class Offerwall;
class VideoNetwork;

std::shared_ptr<VideoNetwork> MakeLocalVideoNetwork();
std::shared_ptr<Offerwall> MakeLocalOfferwall();

}  // namespace ostrel
