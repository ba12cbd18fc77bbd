#pragma once
// What a rewarded advert is loaded with. Empty: the game asks for no targeting.
namespace tf {

struct AdRequest {};

}  // namespace tf
