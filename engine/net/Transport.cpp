/*
 * Carries reliable messages over ENet, as a server with many connections or a client with one. A
 * start builds an Impl around an ENet host and stop() tears it down. poll() services the host and
 * turns ENet's events into TransportEvents, while send() only queues, so bytes leave on the next
 * poll() or flush(). A peer's data pointer holds its ConnectionId, and null marks a peer that is
 * no connection of ours, which the handshake bookkeeping relies on. With the simulator active, a
 * client talks to a local relay that poll() and flush() have to pump.
 */
#include "engine/net/Transport.h"

#include "engine/log/Log.h"
#include "engine/log/RepeatLimiter.h"
#include "engine/net/Uri.h"

#include <enet/enet.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>

namespace tf::net {
namespace {

// With a single channel and reliable packets, messages arrive in the order they were sent.
constexpr std::size_t kChannels = 1;
constexpr std::uint32_t kRefusedFull = 1;  // disconnect data a full server sends

// The static runs ENet's initialisation once per process; a failure is remembered and not tried
// again.
bool enetReady() {
  static const bool ok = enet_initialize() == 0;
  if (!ok) log::error("Transport: ENet failed to initialise");
  return ok;
}

// ENet keeps the host in network byte order but the port in the machine's own, so only the host is
// converted.
Endpoint toEndpoint(const ENetAddress& a) { return Endpoint{ntohl(a.host), a.port}; }

// The pointer is the number itself and must not be dereferenced. A null pointer gives 0, which is
// no connection's id.
ConnectionId idOf(const ENetPeer* p) { return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(p->data)); }

using Clock = std::chrono::steady_clock;

// A server's peer that holds no connection of ours: it asked and has not answered our reply
// yet, or it is being told goodbye (refused, or dropped by us).
bool transient(const ENetPeer* p) {
  if (p->data) return false;
  switch (p->state) {
    case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
    case ENET_PEER_STATE_DISCONNECT_LATER:
    case ENET_PEER_STATE_DISCONNECTING:
    case ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT: return true;
    default: return false;
  }
}

// The port fills the low 16 bits and the host the bits above, so different endpoints get different
// keys.
std::uint64_t endpointKey(const ENetAddress& a) { return (std::uint64_t{a.host} << 16) | a.port; }

// A peer that stops answering is given up after `seconds` of silence, however the round trip
// went before (ENet would otherwise wait between 5 and 30 seconds).
void keepFor(ENetPeer* peer, float seconds) {
  // The floor of 0.1 s matters because ENet takes a timeout of 0 as a request for its default.
  // Equal minimum and maximum fix the wait: 10 seconds gives 10000 for both.
  const auto ms = static_cast<enet_uint32>(std::max(seconds, 0.1f) * 1000);
  enet_peer_timeout(peer, 0, ms, ms);
}

}  // namespace

// Holds all that belongs to one run. Each start makes a new one, so ids begin at 1 and statistics
// at zero again.
struct Transport::Impl {
  ENetHost* host = nullptr;
  bool server = false;
  bool connected = false;  // client: handshake done
  ConnectionId nextId = 1;
  // Holds a server's accepted connections, or a client's one peer from the moment it starts
  // connecting.
  std::unordered_map<ConnectionId, ENetPeer*> peers;
  Endpoint bound;
  LinkSimulator simulator;
  bool simulating = false;
  TransportStats stats;
  log::RepeatLimiter repeats;
  struct Handshake {
    enet_uint32 connectId;
    Clock::time_point since;
  };
  std::unordered_map<const ENetPeer*, Handshake> handshakes;  // server: transient peers, since when
  Clock::duration handshakeTimeout{};

  ~Impl() {
    if (!host) return;
    // Taken off the list before the host goes, so the datagram hook cannot find an Impl that is
    // being destroyed.
    servers().forget(host);
    enet_host_destroy(host);
  }

  // ENet's hook for raw datagrams carries no user pointer: servers are found by their host.
  struct Servers {
    // Guards the map, which all transports in the process share; the lock does not cover use of
    // the Impl that find() returns.
    std::mutex mutex;
    std::unordered_map<const ENetHost*, Impl*> byHost;
    void add(const ENetHost* h, Impl* m) {
      std::lock_guard lock(mutex);
      byHost[h] = m;
    }
    void forget(const ENetHost* h) {
      std::lock_guard lock(mutex);
      byHost.erase(h);
    }
    Impl* find(const ENetHost* h) {
      std::lock_guard lock(mutex);
      auto it = byHost.find(h);
      return it == byHost.end() ? nullptr : it->second;
    }
  };
  static Servers& servers() {
    static Servers s;
    return s;
  }

  // Runs before ENet reads each datagram. One addressed to no peer yet is a connection request:
  // ENet ignores it when every slot is taken, so make room first.
  static int ENET_CALLBACK beforeDatagram(ENetHost* h, ENetEvent*) {
    if (h->receivedDataLength < 2) return 0;
    // The first two bytes are the peer id, high byte first, mixed with flag and session bits. For
    // example 0x8FFF masks to 0x0FFF, the id ENet uses before a peer has been assigned.
    const std::uint16_t peerField = static_cast<std::uint16_t>((h->receivedData[0] << 8) | h->receivedData[1]);
    const std::uint16_t peerId = peerField & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;
    // Returning 0 in every case lets ENet go on to process the datagram itself.
    if (Impl* m = servers().find(h)) m->makeRoom();
    return 0;
  }

  // The reset frees the slot at once, without telling the other side and without raising a
  // disconnect event.
  void dropHandshake(ENetPeer* p) {
    handshakes.erase(p);
    enet_peer_reset(p);
    ++stats.handshakesDropped;
  }

  // Notes when each transient peer appeared and gives up on those past the timeout.
  void watchHandshakes(Clock::time_point now) {
    // Goodbyes count as transient too, so the timeout also limits how long a refused or dropped
    // peer can hold its slot.
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p) {
      if (!transient(p)) {
        // The peer became a connection or its slot fell empty, so an old start time must not carry
        // over to the slot's next use.
        handshakes.erase(p);
        continue;
      }
      // try_emplace leaves an existing entry alone, which keeps the time of the first sighting.
      auto [it, fresh] = handshakes.try_emplace(p, Handshake{p->connectID, now});
      if (fresh) continue;
      if (it->second.connectId != p->connectID)
        it->second = {p->connectID, now};  // the slot went to someone else in between
      else if (now - it->second.since > handshakeTimeout)
        dropHandshake(p);
    }
  }

  // Frees a slot when none is: the oldest transient peer of the address and port holding the
  // most goes, so one busy sender pushes out its own requests before anyone else's.
  void makeRoom() {
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p)
      if (p->state == ENET_PEER_STATE_DISCONNECTED) return;
    // Besides dropping the expired, this gives every remaining transient peer a start time, which
    // the comparison of ages below needs.
    watchHandshakes(Clock::now());
    std::unordered_map<std::uint64_t, int> held;
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p)
      if (transient(p)) ++held[endpointKey(p->address)];
    ENetPeer* victim = nullptr;
    int most = 0;
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p) {
      if (!transient(p)) continue;
      const int n = held[endpointKey(p->address)];
      // A larger holder always wins, and age decides between equals. If A holds three requests
      // since seconds 1, 2 and 3 and B holds one since second 0, A's request from second 1 goes.
      if (n > most || (n == most && victim && handshakes[p].since < handshakes[victim].since)) {
        most = n;
        victim = p;
      }
    }
    // Nothing transient is left to give up, so established connections are kept and the newcomer
    // goes unanswered.
    if (!victim) return;
    const Endpoint from = toEndpoint(victim->address);
    repeats.warn(from.addressText(), "Transport: gave up an unfinished handshake with {} to make room", from.text());
    dropHandshake(victim);
  }

  std::size_t handshakeCount() const {
    std::size_t n = 0;
    for (const ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p) n += transient(p);
    return n;
  }

  void collectStats() {
    // ENet's counters are 32 bits wide and would wrap, so they are moved into our totals and
    // zeroed each time.
    stats.bytesSent += host->totalSentData;
    stats.bytesReceived += host->totalReceivedData;
    stats.datagramsSent += host->totalSentPackets;
    stats.datagramsReceived += host->totalReceivedPackets;
    host->totalSentData = host->totalReceivedData = host->totalSentPackets = host->totalReceivedPackets = 0;
    stats.simulatorDropped = simulator.dropped();
  }
};

Transport::Transport(TransportSettings settings) : settings_(std::move(settings)) {}

Transport::~Transport() { stop(); }

// Any earlier run ends first, even if this start then fails. The host gets a slot for each
// connection, one spare and the handshake slots: 8 connections and 4 handshakes make 13.
bool Transport::startServer() {
  stop();
  if (!enetReady()) return false;
  auto bindTo = Endpoint::parse(settings_.address, settings_.port);
  if (!bindTo) {
    log::error("Transport: server address '{}' is not an IPv4 address", settings_.address);
    return false;
  }
  // One spare slot so that a client over the limit is told no instead of left waiting, and room
  // for handshakes under way.
  std::size_t slots = static_cast<std::size_t>(std::max(settings_.maxConnections, 0)) + 1 +
                      static_cast<std::size_t>(std::max(settings_.handshakeSlots, 0));
  ENetHost* host = nullptr;
  // Port 0 lets the system choose, so it needs no second try.
  const int tries = bindTo->port == 0 ? 1 : std::clamp(settings_.portRange, 1, 65536 - bindTo->port);
  const auto listenOn = [&](int port) {
    ENetAddress a{};
    a.host = htonl(bindTo->address);
    a.port = static_cast<enet_uint16>(port);
    // The two zeros leave incoming and outgoing bandwidth unlimited; the result is null when the
    // port cannot be bound.
    return enet_host_create(&a, slots, kChannels, 0, 0);
  };
  // The number of tries is clamped so that no port passes 65535: from 65530 with a range of 10,
  // only six ports are tried.
  for (int i = 0; i < tries && !host; ++i) {
    host = listenOn(bindTo->port + i);
    if (!host && i + 1 < tries)
      log::info("Transport: port {} is taken; trying {}", bindTo->port + i, bindTo->port + i + 1);
  }
  if (!host && settings_.anyPortAfterRange && bindTo->port != 0) {
    log::warn("Transport: ports {} to {} are taken; listening on a free one", bindTo->port, bindTo->port + tries - 1);
    host = listenOn(0);
  }
  if (!host) {
    log::error("Transport: cannot listen on {}{}", bindTo->text(),
               tries > 1 ? fmt::format(" nor on the {} ports after it", tries - 1) : "");
    return false;
  }
  // ENet assembles up to twice the bound, so that oversized messages reach us to be logged;
  // anything larger it never allocates, and its sender eventually times out.
  host->maximumPacketSize = settings_.maxMessageSize * 2;
  impl_ = std::make_unique<Impl>();
  impl_->host = host;
  impl_->server = true;
  impl_->handshakeTimeout = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(std::max(settings_.handshakeTimeout, 0.0f)));
  // The hook looks the Impl up by host, so it is registered before the hook is installed.
  Impl::servers().add(host, impl_.get());
  host->intercept = &Impl::beforeDatagram;
  ENetAddress actual{};
  // Asks the socket for its port, since the system has chosen it when port 0 was bound.
  enet_socket_get_address(host->socket, &actual);
  impl_->bound = Endpoint{bindTo->address, actual.port};
  log::info("Transport: server listening on {}", impl_->bound.text());
  return true;
}

// True means only that the attempt has begun. The outcome comes from poll(): Connected, or
// Disconnected if the server never answers.
bool Transport::startClient(std::string_view uriText) {
  stop();
  if (!enetReady()) return false;
  auto uri = Uri::parse(uriText);
  if (!uri || uri->scheme != kScheme || uri->port == 0) {
    log::error("Transport: '{}' is not an address of the form enet://HOST:PORT", uriText);
    return false;
  }
  ENetAddress server{};
  if (enet_address_set_host(&server, uri->host.c_str()) != 0) {
    log::error("Transport: cannot resolve host '{}'", uri->host);
    return false;
  }
  server.port = uri->port;

  // Kept local until everything has succeeded; an early return destroys it together with its host
  // and leaves no client running.
  auto impl = std::make_unique<Impl>();
  ENetAddress local{};
  const bool simulate = settings_.simulator.active();
  if (simulate) local.host = htonl(0x7F000001);  // only the relay is talked to
  // One peer slot is enough, as a client talks only to its server. The local port is left at 0 for
  // the system to choose.
  impl->host = enet_host_create(&local, 1, kChannels, 0, 0);
  if (!impl->host) {
    log::error("Transport: cannot open a client socket");
    return false;
  }
  impl->host->maximumPacketSize = settings_.maxMessageSize * 2;
  ENetAddress target = server;
  if (simulate) {
    // The relay needs the port the system gave this socket, so it can be opened only after the
    // host exists.
    ENetAddress bound{};
    enet_socket_get_address(impl->host->socket, &bound);
    if (!impl->simulator.open(toEndpoint(server), bound.port, settings_.simulator)) return false;
    impl->simulating = true;
    // ENet is pointed at the relay, which has been given the real server's address.
    target.host = htonl(0x7F000001);
    target.port = impl->simulator.relayPort();
  }
  ENetPeer* peer = enet_host_connect(impl->host, &target, kChannels, 0);
  if (!peer) {
    log::error("Transport: cannot start connecting to {}", uriText);
    return false;
  }
  // Set before any event can arrive, so that even a failed attempt is matched to this connection
  // and reported.
  peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(kServerConnection));
  keepFor(peer, settings_.timeout);
  impl->peers[kServerConnection] = peer;
  impl_ = std::move(impl);
  log::info("Transport: connecting to {}", uriText);
  return true;
}

void Transport::stop() {
  if (!impl_) return;
  // Sends the goodbye at once and does not wait for an answer; no Disconnected events come from a
  // stop.
  for (auto& [id, peer] : impl_->peers) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(impl_->host);
  // The goodbye has only got as far as the relay, so the relay is emptied before it is destroyed.
  if (impl_->simulating) {
    impl_->simulator.pump(LinkSimulator::Clock::now());
    impl_->simulator.drain();
  }
  impl_.reset();
}

bool Transport::isServer() const { return impl_ && impl_->server; }
bool Transport::isClient() const { return impl_ && !impl_->server; }
bool Transport::clientConnected() const { return isClient() && impl_->connected; }
std::uint16_t Transport::port() const { return isServer() ? impl_->bound.port : 0; }

std::string Transport::serverUri() const {
  if (!isServer()) return {};
  std::string host = impl_->bound.addressText();
  // Address 0 means listening on every interface and is nothing a client could connect to, so the
  // machine's name is given instead.
  if (impl_->bound.address == 0) {
    char name[256] = {};
    // One byte less than the buffer is offered, so the name stays terminated even when it is cut
    // short.
    host = gethostname(name, sizeof name - 1) == 0 && name[0] ? name : "localhost";
  }
  return Uri{std::string(kScheme), host, impl_->bound.port, {}}.text();
}

std::size_t Transport::connectionCount() const {
  if (!impl_) return 0;
  // A client still in its handshake counts as 0, although its peer is already in the map.
  return impl_->server ? impl_->peers.size() : (impl_->connected ? 1 : 0);
}

std::size_t Transport::handshakeCount() const { return isServer() ? impl_->handshakeCount() : 0; }

// True means the message was queued, not that it was delivered.
bool Transport::send(ConnectionId to, std::span<const std::uint8_t> message) {
  if (!impl_) return false;
  if (message.size() > settings_.maxMessageSize) {
    log::error("Transport: refused to send a message of {} bytes (at most {})", message.size(),
               settings_.maxMessageSize);
    return false;
  }
  auto it = impl_->peers.find(to);
  // A client's peer is in the map before the handshake is done, so being found there is not
  // enough.
  if (it == impl_->peers.end() || (!impl_->server && !impl_->connected)) return false;
  // ENet copies the bytes, so the caller's buffer may go away after the call.
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!packet) return false;
  if (enet_peer_send(it->second, 0, packet) != 0) {
    // ENet takes over the packet only when the send succeeds; otherwise it is still ours to free.
    enet_packet_destroy(packet);
    log::warn("Transport: could not queue a message to connection {}", to);
    return false;
  }
  return true;
}

void Transport::disconnect(ConnectionId who) {
  if (!impl_) return;
  auto it = impl_->peers.find(who);
  if (it == impl_->peers.end()) return;
  // Our side forgets it now; the peer is told and learns it from its own disconnect event.
  enet_peer_disconnect(it->second, 0);
  // With the id gone, later messages from this peer are ignored and its disconnect event reports
  // nothing, so the caller gets no Disconnected for its own call.
  it->second->data = nullptr;
  impl_->peers.erase(it);
  if (!impl_->server) impl_->connected = false;
}

// Sends what is queued without receiving anything, so no events come from here.
void Transport::flush() {
  if (!impl_) return;
  enet_host_flush(impl_->host);
  if (impl_->simulating) impl_->simulator.pump(LinkSimulator::Clock::now());
  impl_->collectStats();
}

// Appends to the events already in the vector; clearing it is up to the caller.
void Transport::poll(std::vector<TransportEvent>& events) {
  if (!impl_) return;
  Impl& m = *impl_;
  // Pumped first so that datagrams the relay is due to release can be read in this same poll.
  if (m.simulating) m.simulator.pump(LinkSimulator::Clock::now());
  if (m.server) m.watchHandshakes(Clock::now());
  ENetEvent e;
  // The timeout of 0 keeps this from waiting; each call yields one event, and the loop ends when
  // none is left.
  while (enet_host_service(m.host, &e, 0) > 0) {
    switch (e.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        if (!m.server) {
          m.connected = true;
          log::info("Transport: connected to the server");
          events.push_back({TransportEvent::Type::Connected, kServerConnection, {}});
          break;
        }
        Endpoint from = toEndpoint(e.peer->address);
        // ENet has already accepted the peer thanks to the spare slot. With a limit of 8 and 8
        // connections held, the ninth is refused here, and its client sees Connected followed by
        // Disconnected.
        if (m.peers.size() >= static_cast<std::size_t>(std::max(settings_.maxConnections, 0))) {
          m.repeats.warn(from.addressText(), "Transport: refused {}: the server is full ({} connections)", from.text(),
                         settings_.maxConnections);
          e.peer->data = nullptr;
          enet_peer_disconnect(e.peer, kRefusedFull);
          break;
        }
        // Ids count up instead of following ENet's slots, so an id kept after a disconnect does
        // not come to mean the slot's next user.
        ConnectionId id = m.nextId++;
        e.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        keepFor(e.peer, settings_.timeout);
        m.peers[id] = e.peer;
        log::info("Transport: connection {} from {}", id, from.text());
        events.push_back({TransportEvent::Type::Connected, id, {}});
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        ConnectionId id = idOf(e.peer);
        // ENet reuses the slot, and its next user must not start out with this id.
        e.peer->data = nullptr;
        if (id == 0 || !m.peers.erase(id)) break;  // refused, or already forgotten by disconnect()
        if (!m.server) {
          m.connected = false;
          // The data is the number the server passed when disconnecting, which tells a refusal
          // from an ordinary close.
          if (e.data == kRefusedFull)
            log::warn("Transport: the server is full and refused the connection");
          else
            log::info("Transport: disconnected from the server");
        } else {
          log::info("Transport: connection {} closed", id);
        }
        events.push_back({TransportEvent::Type::Disconnected, id, {}});
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        ConnectionId id = idOf(e.peer);
        ENetPacket* p = e.packet;
        if (id == 0) {
          // a refused peer still talking
        } else if (p->dataLength > settings_.maxMessageSize) {
          // Reached by messages above the limit but within the doubled bound that ENet was given.
          m.repeats.error(fmt::format("connection {}", id),
                          "Transport: dropped a message of {} bytes from connection {} (at most {})", p->dataLength, id,
                          settings_.maxMessageSize);
        } else {
          events.push_back(
              {TransportEvent::Type::Message, id, std::vector<std::uint8_t>(p->data, p->data + p->dataLength)});
        }
        // A received packet belongs to us, and its bytes have been copied into the event by now.
        enet_packet_destroy(p);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  // Hands the relay what ENet has just sent, rather than leaving it for the next poll.
  if (m.simulating) m.simulator.pump(LinkSimulator::Clock::now());
  m.repeats.tick();
  m.collectStats();
}

// The figures date from the last poll() or flush(), and are all gone once the transport stops.
TransportStats Transport::stats() const {
  if (!impl_) return {};
  return impl_->stats;
}

}  // namespace tf::net
