#pragma once
// The LAN-discovery component a game specialises with its own request and response records
// (see DiscoveryRecord.h). advertiseServer() answers every request that arrives;
// startDiscovery() broadcasts getRequest() every requestInterval and hands each answer to
// processResponse() with the address it came from. Runs in update(), on the main thread.
#include "engine/log/Log.h"
#include "engine/net/DiscoveryRecord.h"
#include "engine/net/LanDiscovery.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace tf::net {

template <DiscoveryRecordType Request, DiscoveryRecordType Response> class DiscoveryComponent : public Component {
 public:
  void reflect(Reflector& r) override {
    r.field("port", port_);
    r.field("broadcastAddress", settings_.broadcastAddress);
    r.field("loopbackAddress", settings_.loopbackAddress);
    r.field("requestInterval", settings_.requestInterval);
    r.field("handshake", handshake_);
  }

  void awake() override {
    if (port_ >= 0 && port_ <= 65535)
      settings_.port = static_cast<std::uint16_t>(port_);
    else
      log::error("Discovery: port {} is out of range; using {}", port_, settings_.port);
    // The scene's number tells games apart within the layer's own family of handshakes.
    if (handshake_ != 0)
      settings_.handshake = (DiscoverySettings{}.handshake & ~0xFFFFFFFFull) | static_cast<std::uint32_t>(handshake_);
  }

  // Read at each start.
  DiscoverySettings& settings() { return settings_; }

  bool advertiseServer() {
    lan_.setSettings(settings_);
    return lan_.advertise([this](BinaryReader& r, const Endpoint& from) {
      std::optional<Request> request;
      if (!readRecord(r, request)) return;
      if (!request) {
        lan_.repeats().debug(from.addressText(), "Discovery: an empty request from {} is not answered", from.text());
        return;
      }
      processClientRequest(*request, from);
    });
  }

  bool startDiscovery() {
    lan_.setSettings(settings_);
    return lan_.startSearching([this](BinaryWriter& w) { writeRecord(w, std::optional<Request>(getRequest())); },
                               [this](BinaryReader& r, const Endpoint& from) {
                                 std::optional<Response> response;
                                 if (!readRecord(r, response)) return;
                                 if (response) processResponse(*response, from);
                               });
  }

  void stopDiscovery() { lan_.stop(); }
  bool isAdvertising() const { return lan_.isAdvertising(); }
  bool isSearching() const { return lan_.isSearching(); }
  std::uint16_t advertisedPort() const { return lan_.advertisedPort(); }

  void update() override { lan_.update(time().unscaledTime()); }
  void onDestroy() override { lan_.stop(); }

 protected:
  // Where lines about what senders send go, keyed by their address.
  log::RepeatLimiter& repeats() { return lan_.repeats(); }
  // On the advertiser, for each request: answers it with processRequest().
  virtual void processClientRequest(const Request& request, const Endpoint& from) {
    const std::optional<Response> answer = processRequest(request, from);
    lan_.answer(from, [&answer](BinaryWriter& w) { writeRecord(w, answer); });
  }
  virtual Response processRequest(const Request& request, const Endpoint& from) = 0;
  virtual Request getRequest() = 0;
  virtual void processResponse(const Response& response, const Endpoint& from) = 0;

 private:
  DiscoverySettings settings_;
  int port_ = DiscoverySettings{}.port;
  int handshake_ = 0;  // 0 keeps the layer's own
  LanDiscovery lan_;
};

}  // namespace tf::net
