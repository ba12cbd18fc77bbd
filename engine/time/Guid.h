#pragma once
// Random (version 4) GUIDs in the 36-character lower-case 8-4-4-4-12 form.
#include <string>

namespace tf {

class Random;

class Guid {
 public:
  static std::string newGuid(Random& random);
};

}  // namespace tf
