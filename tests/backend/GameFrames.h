#pragma once
// The game's side of a backend test: its account client pointed at the test's service, and its
// frames run while the answers come in.
#include "engine/core/Engine.h"
#include "engine/services/AccountBackends.h"
#include "engine/services/HttpAccountBackend.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace tf::test {

// The game's account client on the service listening on this port of 127.0.0.1.
inline void useService(Engine& engine, int port) {
  AccountBackends::install(engine,
                           std::make_unique<HttpAccountBackend>(engine, "http://127.0.0.1:" + std::to_string(port)));
}

// Runs frames until `done` holds (or ten seconds have passed); whether it holds.
template <class F> bool waitFor(Engine& engine, F&& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    engine.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

}  // namespace tf::test
