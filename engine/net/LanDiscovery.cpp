/*
 * Runs both ends of a LAN search over two UDP sockets, one that listens for requests and one that
 * sends them and receives the answers. update() drives both: it sizes the shared receive buffer,
 * serves waiting requests, then sends a request if due and reads answers. Each datagram passes
 * fits() and ours() before its record reaches the callback given at the start. A callback may
 * close its own socket, so the receive loops test for that after each call.
 */
#include "engine/net/LanDiscovery.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tf::net {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'F', 'L', 'D'};
constexpr std::uint8_t kPacketVersion = 1;

}  // namespace

// The field sizes, 4 + 1 + 1 + 8 bytes, must add up to kHeaderSize, because ours() cuts the record
// off at that offset.
void LanDiscovery::writeHeader(BinaryWriter& w, Kind kind, std::uint64_t handshake) {
  w.writeRaw(kMagic);
  w.writeUint8(kPacketVersion);
  w.writeUint8(static_cast<std::uint8_t>(kind));
  w.writeUint64(handshake);
}

bool LanDiscovery::advertise(Answerer answerer) {
  if (!advertiser_.open(Endpoint{0, settings_.port}, {.broadcast = false, .reuseAddress = true})) {
    log::error("Discovery: cannot listen for requests on port {}", settings_.port);
    return false;
  }
  // Stored after the socket has opened, so a failed start leaves the earlier callback in place.
  answerer_ = std::move(answerer);
  log::info("Discovery: advertising on port {}", advertiser_.localPort());
  return true;
}

bool LanDiscovery::startSearching(RequestWriter writer, AnswerReader reader) {
  targets_.clear();
  for (const std::string* address : {&settings_.broadcastAddress, &settings_.loopbackAddress}) {
    if (address->empty()) continue;
    auto target = Endpoint::parse(*address, settings_.port);
    if (!target) {
      log::error("Discovery: broadcast address '{}' is not an IPv4 address", *address);
      return false;
    }
    // Equal addresses are kept once; otherwise an advertiser would get the same request twice per
    // round.
    if (std::find(targets_.begin(), targets_.end(), *target) == targets_.end()) targets_.push_back(*target);
  }
  if (targets_.empty()) {
    log::error("Discovery: no address to send requests to");
    return false;
  }
  // Port 0 lets the system pick a free port. Advertisers reply to the sender's endpoint, so the
  // answers come back to this same socket.
  if (!searcher_.open(Endpoint{0, 0}, {.broadcast = true, .reuseAddress = false})) return false;
  requestWriter_ = std::move(writer);
  answerReader_ = std::move(reader);
  // With no time set, the next update() sends a request at once instead of waiting out an
  // interval.
  nextRequest_.reset();
  for (const Endpoint& target : targets_) log::info("Discovery: searching on {}", target.text());
  return true;
}

bool LanDiscovery::answer(const Endpoint& to, const RequestWriter& writeRecord) {
  if (!isAdvertising()) return false;
  BinaryWriter w;
  writeHeader(w, Kind::Response, settings_.handshake);
  writeRecord(w);
  return advertiser_.sendTo(to, w.data());
}

// The callbacks stay until the next start: a callback may be the one stopping us.
void LanDiscovery::stopAdvertising() { advertiser_.close(); }

void LanDiscovery::stopSearching() { searcher_.close(); }

void LanDiscovery::stop() {
  stopAdvertising();
  stopSearching();
}

void LanDiscovery::update(double now) {
  repeats_.tick();
  buffer_.resize(settings_.maxPacketSize);
  if (isAdvertising()) serveRequests();
  if (isSearching()) {
    if (!nextRequest_ || now >= *nextRequest_) {
      sendRequest();
      // Counted from now, not from the missed due time, so a late update causes no burst: due at
      // 5.0, run at 5.3 with an interval of 1, the next is due at 6.3.
      nextRequest_ = now + settings_.requestInterval;
    }
    readAnswers();
  }
}

std::optional<std::span<const std::uint8_t>> LanDiscovery::ours(std::span<const std::uint8_t> d, Kind kind,
                                                                const Endpoint& from) {
  // The size test comes first, so that memcmp and the header reads stay within the datagram.
  if (d.size() < kHeaderSize || std::memcmp(d.data(), kMagic.data(), kMagic.size()) != 0) {
    repeats_.debug(from.addressText(), "Discovery: ignored a foreign datagram from {}", from.text());
    return std::nullopt;
  }
  BinaryReader header(d.first(kHeaderSize), "discovery header", &repeats_, from.addressText());
  header.readRaw(kMagic.size());
  std::uint8_t version = header.readUint8();
  std::uint8_t k = header.readUint8();
  std::uint64_t handshake = header.readUint64();
  if (version != kPacketVersion || handshake != settings_.handshake) {
    repeats_.debug(from.addressText(), "Discovery: ignored a packet from {} with version {} and handshake {:#x}",
                   from.text(), version, handshake);
    return std::nullopt;
  }
  if (k != static_cast<std::uint8_t>(kind)) return std::nullopt;  // e.g. our own broadcast request
  // A view into the caller's bytes, which here lie in buffer_, so it holds only until the next
  // receive overwrites them.
  return d.subspan(kHeaderSize);
}

void LanDiscovery::sendRequest() {
  BinaryWriter w;
  writeHeader(w, Kind::Request, settings_.handshake);
  requestWriter_(w);
  for (const Endpoint& target : targets_) searcher_.sendTo(target, w.data());
}

bool LanDiscovery::fits(const UdpSocket::Received& got) {
  if (!got.truncated) return true;
  // A cut-off datagram is dropped before decoding, since its record would be incomplete.
  repeats_.error(got.from.addressText(), "Discovery: dropped a datagram from {} larger than {} bytes", got.from.text(),
                 buffer_.size());
  return false;
}

void LanDiscovery::serveRequests() {
  while (auto got = advertiser_.receive(buffer_)) {
    if (!fits(*got)) continue;
    auto record = ours(std::span<const std::uint8_t>(buffer_.data(), got->size), Kind::Request, got->from);
    if (!record) continue;
    BinaryReader r(*record, "discovery request", &repeats_, got->from.addressText());
    answerer_(r, got->from);
    if (!isAdvertising()) return;  // the answerer may stop us
  }
}

void LanDiscovery::readAnswers() {
  while (auto got = searcher_.receive(buffer_)) {
    if (!fits(*got)) continue;
    auto record = ours(std::span<const std::uint8_t>(buffer_.data(), got->size), Kind::Response, got->from);
    if (!record) continue;
    BinaryReader r(*record, "discovery response", &repeats_, got->from.addressText());
    answerReader_(r, got->from);
    if (!isSearching()) return;  // the reader may stop us
  }
}

}  // namespace tf::net
