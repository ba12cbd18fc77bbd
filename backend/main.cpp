// trailfang-backend: the account and cloud-save service of the game.
#include "backend/service/BackendOptions.h"
#include "backend/service/HttpFrontend.h"
#include "backend/service/PgStore.h"
#include "backend/service/Secrets.h"
#include "backend/service/SqliteStore.h"
#include "engine/log/Log.h"

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

using namespace tf::backend;

// The exit status is 2 for refused options, 1 when start-up or serving fails and 0 after a normal
// stop.
int main(int argc, char** argv) {
  auto options = BackendOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) return 2;
  // Without a certificate, plain HTTP is served on a loopback address alone.
  if (!options->loopback() && options->tlsCert.empty()) {
    std::fprintf(stderr, "trailfang-backend: %s is not a loopback address; give --tls-cert and --tls-key\n",
                 options->host.c_str());
    return 2;
  }
  if (!secrets::initialise()) {
    std::fprintf(stderr, "trailfang-backend: no usable random source\n");
    return 1;
  }

  // The signals are taken by one thread that stops the server; workers never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask, so it must be set before anything starts one; sigwait also
  // needs its signals blocked beforehand.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::unique_ptr<Store> store;
  try {
    // rfind with position 0 is a prefix test. Text without either prefix goes to SqliteStore.
    if (options->db.rfind("postgresql://", 0) == 0 || options->db.rfind("postgres://", 0) == 0)
      store = std::make_unique<PgStore>(options->db);
    else
      store = std::make_unique<SqliteStore>(options->db);
  } catch (const StoreError& e) {
    std::fprintf(stderr, "trailfang-backend: %s\n", e.what());
    return 1;
  }
  // Zero argonOps selects the hasher's own defaults, and the memory option then has no effect;
  // otherwise KiB are turned into bytes.
  auto hasher = options->argonOps ? PasswordHasher(options->argonOps, options->argonMemKiB * 1024) : PasswordHasher();
  AccountService service(*store, hasher, options->limits);
  HttpFrontend frontend(service, options->tlsCert, options->tlsKey);
  int port = frontend.bind(options->host, options->port);
  if (port < 0) {
    std::fprintf(stderr, "trailfang-backend: cannot listen on %s:%d\n", options->host.c_str(), options->port);
    return 1;
  }
  tf::log::info("argon2id ops {} memory {} KiB", hasher.opsLimit(), hasher.memLimitBytes() / 1024);
  std::printf("trailfang-backend listening on %s://%s:%d\n", options->tlsCert.empty() ? "http" : "https",
              options->host.c_str(), port);
  // Output to a pipe is buffered, so without the flush a process waiting for this line might not
  // see it while the server runs.
  std::fflush(stdout);

  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    frontend.stop();
  });
  bool served = frontend.serve();
  // Wake the stopper if serving ended on its own.
  pthread_kill(stopper.native_handle(), SIGTERM);
  // If a signal already stopped the server, the extra SIGTERM stays blocked and does nothing; the
  // thread's handle remains valid until this join.
  stopper.join();
  return served ? 0 : 1;
}
