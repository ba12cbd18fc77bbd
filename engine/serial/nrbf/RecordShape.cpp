/*
 * Builds a shape's shared data, making the layout only once the names sit in their final heap
 * place, because it views them.
 */
#include "engine/serial/nrbf/RecordShape.h"

#include "engine/serial/nrbf/DotNetLayouts.h"

namespace tf::nrbf {

RecordShape::RecordShape(std::string className, std::vector<MemberShape> members) {
  auto data = std::make_shared<Data>(Data{std::move(className), std::move(members), {}});
  data->layout = DotNetLayouts::forShape(data->className, data->members);
  data_ = std::move(data);
}

}  // namespace tf::nrbf
