#pragma once
// Random (version 4) GUIDs in the 36-character lower-case 8-4-4-4-12 form. They name accounts
// and act as credentials, so they come from the system's entropy, never from a seedable source.
#include <string>

namespace tf {

class Guid {
 public:
  static std::string newGuid();
};

}  // namespace tf
