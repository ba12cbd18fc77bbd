#pragma once
// Commands (client to server, run there when they come from the object's owner) and client
// calls (server to every client, the host's own included). Declared as members of a networked
// component with their name and handler; calling the member sends it. Arguments travel in
// order in the ArgCodec forms, on the reliable channel.
//
//   Command<int, float> cmdAim{*this, "CmdAim", &Bow::cmdAim};
//   ClientCall<> rpcQuit{*this, "RpcClientQuit", &Player::rpcQuit};
//   cmdAim(2, 45.0f);
#include "engine/net/ArgCodec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace tf::net {

class NetworkedComponent;

enum class CallKind : std::uint8_t { Command, ClientCall };

class RemoteCallBase {
 public:
  RemoteCallBase(const RemoteCallBase&) = delete;
  RemoteCallBase& operator=(const RemoteCallBase&) = delete;
  virtual ~RemoteCallBase() = default;

  const std::string& name() const { return name_; }
  CallKind kind() const { return kind_; }
  std::uint8_t index() const { return index_; }
  // Decodes the arguments and runs the handler; false (the reader has logged why) when they
  // do not decode exactly.
  virtual bool invoke(BinaryReader& args, const ObjectLookup& lookup) = 0;

 protected:
  RemoteCallBase(NetworkedComponent& owner, CallKind kind, std::string name);
  void send(const BinaryWriter& args);

 private:
  NetworkedComponent& owner_;
  CallKind kind_;
  std::string name_;
  std::uint8_t index_;
};

template <CallKind K, class... Args> class RemoteCall final : public RemoteCallBase {
 public:
  // Debian's formatter misreads requires-clauses.
  // clang-format off
  template <class C, class... P>
    requires(sizeof...(P) == sizeof...(Args))
  RemoteCall(C& owner, std::string name, void (C::*handler)(P...))
      : RemoteCallBase(owner, K, std::move(name)),
        handler_([&owner, handler](const Args&... a) { (owner.*handler)(a...); }) {}
  // clang-format on

  void operator()(const Args&... args) {
    BinaryWriter w;
    (ArgCodec<Args>::write(w, args), ...);
    send(w);
  }

  bool invoke(BinaryReader& r, const ObjectLookup& lookup) override {
    std::tuple<Args...> values{ArgCodec<Args>::read(r, lookup)...};  // braces: read in order
    if (!r.expectEnd()) return false;
    std::apply(handler_, values);
    return true;
  }

 private:
  std::function<void(const Args&...)> handler_;
};

// A command whose arguments its component codes itself (a codec with memory of the calls
// before): it sends the bytes as they are, and its handler reads them all, false when they
// are malformed (logged by the reader).
class CodedCommand final : public RemoteCallBase {
 public:
  template <class C> CodedCommand(C& owner, std::string name, bool (C::*handler)(BinaryReader&))
      : RemoteCallBase(owner, CallKind::Command, std::move(name)),
        handler_([&owner, handler](BinaryReader& r) { return (owner.*handler)(r); }) {}

  void operator()(const BinaryWriter& args) { send(args); }
  bool invoke(BinaryReader& r, const ObjectLookup&) override { return handler_(r); }

 private:
  std::function<bool(BinaryReader&)> handler_;
};

template <class... Args> using Command = RemoteCall<CallKind::Command, Args...>;
template <class... Args> using ClientCall = RemoteCall<CallKind::ClientCall, Args...>;

}  // namespace tf::net
