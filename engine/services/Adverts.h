#pragma once
// The advert service of one engine. Unless something else was installed, the first use makes
// the house advert service.
#include <memory>

namespace tf {

class AdvertService;
class Engine;

class Adverts {
 public:
  static AdvertService& service(Engine& engine);
  static void install(Engine& engine, std::unique_ptr<AdvertService> service);
};

}  // namespace tf
