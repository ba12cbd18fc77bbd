#pragma once
// Object ids as the reference serialiser hands them out, so that our bytes equal its bytes.
// One counter serves libraries, objects and structs. Looking up the object that was looked up
// just before returns its id without moving the counter; any other lookup moves the counter,
// and an object seen earlier keeps its old id (the new number is skipped). Structs take the
// negative of the next number and do not count as looked up.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tf::nrbf {

class ObjectIds {
 public:
  // The objects that all collections of one kind share in a canonical graph.
  enum class Shared { EmptyInt32Array, EmptyStringArray, KeyComparer, Count };

  struct Lookup {
    std::int32_t id;
    bool firstTime;
  };

  void expectTexts(std::size_t n);
  std::int32_t fresh();             // an object referenced only once
  Lookup text(std::string_view s);  // equal strings are one object
  Lookup shared(Shared which);
  std::int32_t structId();
  std::int32_t library() { return ++counter_; }

 private:
  enum class Last { Other, Text, Shared };
  Lookup remember(std::int32_t& slot);
  std::pair<std::string_view, std::int32_t>* slot(std::string_view s);

  std::int32_t counter_ = 0;
  Last last_ = Last::Other;
  Shared lastShared_ = Shared::Count;
  std::int32_t lastId_ = 0;
  // Open addressing, sized by expectTexts(): one allocation instead of a node per string.
  std::vector<std::pair<std::string_view, std::int32_t>> texts_;
  std::size_t textCount_ = 0;
  std::int32_t shared_[static_cast<int>(Shared::Count)] = {};
};

}  // namespace tf::nrbf
