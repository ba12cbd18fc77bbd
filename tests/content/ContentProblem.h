#pragma once
// One fault found in the content: the file (asset path with its extension), the record and what is wrong.
#include <string>

namespace tf {

struct ContentProblem {
  std::string file;
  std::string record;
  std::string message;

  std::string text() const { return file + ": " + record + ": " + message; }
};

}  // namespace tf
