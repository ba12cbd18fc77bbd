#pragma once
#include <cstddef>
#include <cstdint>

namespace tf::nrbf {

class ListCapacity {
 public:
  // The capacity of a .NET List<T> after n adds to a new list: 0 while empty, then 4, doubling.
  static std::int32_t ofAdded(std::size_t n);
};

}  // namespace tf::nrbf
