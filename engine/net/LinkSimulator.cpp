/*
 * Relays datagrams between a local peer and a remote one through a single socket, telling the
 * direction by the sender's address. pump() passes arrivals to hold(), which drops them or queues
 * them by due time. The same pump() then sends whatever is due.
 */
#include "engine/net/LinkSimulator.h"

#include "engine/log/Log.h"

namespace tf::net {
namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;
constexpr std::size_t kMaxDatagram = 65536;

}  // namespace

bool LinkSimulator::open(Endpoint remote, std::uint16_t localPort, Conditions conditions) {
  close();
  remote_ = remote;
  local_ = Endpoint{kLoopback, localPort};
  conditions_ = conditions;
  // Reseeding on each open restarts the draw sequence.
  rng_.seed(conditions.seed);
  dropped_ = 0;
  if (!socket_.open(Endpoint{0, 0}, {})) return false;
  log::info("Link simulator: {}% loss, {} ms delay, {} ms jitter towards {}", conditions.lossPercent,
            conditions.delayMs, conditions.jitterMs, remote.text());
  return true;
}

void LinkSimulator::close() {
  socket_.close();
  held_.clear();
}

void LinkSimulator::hold(const Endpoint& to, std::span<const std::uint8_t> bytes, Clock::time_point now) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The draw lies in [0, 1), so 0 percent drops nothing and 100 drops everything.
  if (unit(rng_) * 100.0 < conditions_.lossPercent) {
    ++dropped_;
    return;
  }
  // With a 50 ms delay and 20 ms jitter, a draw of 0.5 gives 60 ms. Jitter can therefore reorder
  // datagrams.
  double ms = conditions_.delayMs + unit(rng_) * conditions_.jitterMs;
  auto due = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
  held_.emplace(due, Held{to, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
}

void LinkSimulator::pump(Clock::time_point now) {
  if (!socket_.isOpen()) return;
  buffer_.resize(kMaxDatagram);
  while (auto got = socket_.receive(buffer_)) {
    std::span<const std::uint8_t> bytes(buffer_.data(), got->size);
    if (got->from == local_)
      hold(remote_, bytes, now);
    else if (got->from == remote_)
      hold(local_, bytes, now);
  }
  // The map is sorted by due time, so the first entry still in the future ends the loop.
  while (!held_.empty() && held_.begin()->first <= now) {
    socket_.sendTo(held_.begin()->second.to, held_.begin()->second.bytes);
    held_.erase(held_.begin());
  }
}

void LinkSimulator::drain() {
  for (auto& [due, h] : held_) socket_.sendTo(h.to, h.bytes);
  held_.clear();
}

}  // namespace tf::net
