/*
 * Turns member values into text with one line per member, passes that text through scratch files
 * to a C# program run under mono, and reads back serialised bytes, text or a timing. build() hands
 * out the instances: it compiles the program under a file lock unless a current one exists.
 * describe() and parse() walk shape() in the same order, so a member's position links its name,
 * kind and value. Failures come back as empty optionals.
 */
#include "tests/oracle/MonoOracle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tf {

namespace fs = std::filesystem;
using namespace nrbf;

namespace {

// Blocks until the program ends and returns true only for a normal exit with status 0; death by a
// signal is a failure. No shell is involved, so spaces in arguments need no quoting. args must
// hold at least the program name.
bool runProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Holds an exclusive lock on a file for its lifetime (released by the kernel if the process dies).
class FileLock {
 public:
  // O_CLOEXEC keeps the compiler child from inheriting the descriptor, and with it the lock. flock
  // blocks until the current holder lets go.
  explicit FileLock(const fs::path& p) : fd_(::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

bool plainName(const std::string& s, const char* allowed) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr(allowed, c))) return false;
  return true;
}

std::optional<std::string> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool writeFile(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Hex keeps spaces and line breaks in a string from splitting its token or line: Ash becomes
// s:417368. The empty string still leaves a visible token, s:.
std::string hexString(const std::string& s) {
  std::string out = "s:";
  for (unsigned char c : s) out += fmt::format("{:02x}", c);
  return out;
}

// Two prefix characters plus two digits per byte make an even length, so s:4 is refused at once,
// and s:4g because only one digit is consumed.
std::optional<std::string> unhexString(std::string_view token) {
  if (!token.starts_with("s:") || token.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 2; i < token.size(); i += 2) {
    unsigned v = 0;
    auto r = std::from_chars(token.data() + i, token.data() + i + 2, v, 16);
    if (r.ec != std::errc() || r.ptr != token.data() + i + 2) return std::nullopt;
    out += static_cast<char>(v);
  }
  return out;
}

// The whole token must be a number in range: 12x, an empty token or an overflow gives nullopt.
template <class T> std::optional<T> number(std::string_view token, int base = 10) {
  T v{};
  auto r = std::from_chars(token.data(), token.data() + token.size(), v, base);
  if (r.ec != std::errc() || r.ptr != token.data() + token.size()) return std::nullopt;
  return v;
}

// The views point into line, so that text must stay alive and unchanged while they are used. Runs
// of spaces count as one separator.
std::vector<std::string_view> tokens(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Takes the tokens after the member name. A list or dictionary with no tokens is empty, which
// differs from the single token null; Single and Int32 have no null form.
std::optional<MemberValue> parseValue(MemberKind kind, std::span<const std::string_view> t) {
  bool byReference = kind != MemberKind::Single && kind != MemberKind::Int32;
  if (byReference && t.size() == 1 && t[0] == "null") return Null{};
  switch (kind) {
    case MemberKind::String: {
      if (t.size() != 1) return std::nullopt;
      auto s = unhexString(t[0]);
      if (!s) return std::nullopt;
      return *s;
    }
    case MemberKind::Single: {
      if (t.size() != 1 || !t[0].starts_with("f:")) return std::nullopt;
      auto bits = number<std::uint32_t>(t[0].substr(2), 16);
      if (!bits) return std::nullopt;
      // Bits rather than decimal text bring back the exact float, including NaN and negative zero:
      // f:3f333333 is 0.7f.
      return std::bit_cast<float>(*bits);
    }
    case MemberKind::Int32: {
      if (t.size() != 1) return std::nullopt;
      auto v = number<std::int32_t>(t[0]);
      if (!v) return std::nullopt;
      return *v;
    }
    case MemberKind::Int32List: {
      Int32List l;
      for (auto tok : t) {
        auto v = number<std::int32_t>(tok);
        if (!v) return std::nullopt;
        l.push_back(*v);
      }
      return l;
    }
    case MemberKind::StringList: {
      StringList l;
      for (auto tok : t) {
        // ~ is a null entry, whereas s: is an empty string.
        if (tok == "~") {
          l.emplace_back();
          continue;
        }
        auto s = unhexString(tok);
        if (!s) return std::nullopt;
        l.emplace_back(std::move(*s));
      }
      return l;
    }
    case MemberKind::Int32Map: {
      Int32Map m;
      for (auto tok : t) {
        auto eq = tok.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto k = number<std::int32_t>(tok.substr(0, eq));
        auto v = number<std::int32_t>(tok.substr(eq + 1));
        // 327=500 becomes key 327 with value 500; a repeated key refuses the line instead of
        // quietly keeping one of the two.
        if (!k || !v || !m.emplace(*k, *v).second) return std::nullopt;
      }
      return m;
    }
  }
  return std::nullopt;
}

}  // namespace

// Built on the first call and shared after that. The order is a contract: describe(), parse() and
// the Member positions in SampleProfiles.cpp rely on it, and the names go into the text as spelled
// here.
const RecordShape& MonoOracle::shape() {
  static const RecordShape s("PlayerData",
                             {
                                 {"playername", MemberKind::String},        {"customerId", MemberKind::String},
                                 {"soundvolume", MemberKind::Single},       {"equipedArmor", MemberKind::Int32},
                                 {"equipedWeapon", MemberKind::Int32},      {"languageIndex", MemberKind::Int32},
                                 {"tutorialState", MemberKind::Int32},      {"armorOWned", MemberKind::Int32List},
                                 {"weaponOwned", MemberKind::Int32List},    {"skillsOwned", MemberKind::Int32List},
                                 {"skillsEquipped", MemberKind::Int32List}, {"itemsEquipped", MemberKind::Int32List},
                                 {"itemsOwned", MemberKind::Int32List},     {"craftableItm", MemberKind::Int32List},
                                 {"craftableWpn", MemberKind::Int32List},   {"craftableArmor", MemberKind::Int32List},
                                 {"huntsearch", MemberKind::StringList},    {"dailyHunts", MemberKind::StringList},
                                 {"promotitems", MemberKind::StringList},   {"materialOwned", MemberKind::Int32Map},
                                 {"baitOwned", MemberKind::Int32Map},       {"map1AvaHunt", MemberKind::Int32List},
                                 {"map2AvaHunt", MemberKind::Int32List},    {"map3AvaHunt", MemberKind::Int32List},
                                 {"map4AvaHunt", MemberKind::Int32List},    {"map5AvaHunt", MemberKind::Int32List},
                                 {"map6AvaHunt", MemberKind::Int32List},    {"map7AvaHunt", MemberKind::Int32List},
                             });
  return s;
}

// Looks for a finished program without the lock, then again under it, and compiles only if both
// checks fail. why must not be null, as the failure paths write to it.
std::optional<MonoOracle> MonoOracle::build(std::string* why, const std::string& name, const std::string& version) {
  if (!plainName(name, "_") || !plainName(version, ".")) {
    *why = "assembly name or version with unexpected characters";
    return std::nullopt;
  }
  const fs::path source = TF_ORACLE_SOURCE;
  const fs::path dir = fs::path(TF_ORACLE_DIR) / fmt::format("oracle-{}-{}", name, version);
  const fs::path exe = dir / (name + ".exe");
  auto upToDate = [&] {
    std::error_code ec;
    return fs::exists(exe, ec) && fs::last_write_time(exe, ec) >= fs::last_write_time(source, ec);
  };
  if (upToDate()) return MonoOracle(exe, name, version);
  // Parallel test processes get here together on a clean build: one compiles, the others wait.
  std::error_code ec;
  fs::create_directories(dir, ec);
  FileLock lock(dir / "compile.lock");
  // Whoever waited for the lock may now find the program finished by the previous holder.
  if (upToDate()) return MonoOracle(exe, name, version);
  // The work folder lies inside dir, so the rename below moves the file within one folder tree,
  // and the process id keeps it apart from another process's leftovers.
  const fs::path work = dir / fmt::format("build-{}", ::getpid());
  fs::create_directories(work, ec);
  const fs::path versionFile = work / "AssemblyVersion.cs";
  // The version reaches the assembly through this generated attribute, the name through the output
  // file name; libraryName() has to agree with both.
  if (!writeFile(versionFile, fmt::format("[assembly: System.Reflection.AssemblyVersion(\"{}\")]\n", version))) {
    *why = "cannot write " + versionFile.string();
    return std::nullopt;
  }
  const fs::path built = work / (name + ".exe");
  if (!runProgram({"mcs", "-nologo", "-out:" + built.string(), source.string(), versionFile.string()})) {
    *why = "mcs could not compile " + source.string() + " (is mono-mcs installed? ./x setup installs it)";
    return std::nullopt;
  }
  // The rename puts the complete file in place in one step, so a process checking without the lock
  // does not meet a half-written program.
  fs::rename(built, exe, ec);
  // Called without ec, which still holds the result of the rename for the test below.
  fs::remove_all(work);
  if (ec) {
    *why = "cannot place the oracle at " + exe.string() + ": " + ec.message();
    return std::nullopt;
  }
  return MonoOracle(exe, name, version);
}

std::string MonoOracle::libraryName() const {
  return fmt::format("{}, Version={}, Culture=neutral, PublicKeyToken=null", name_, version_);
}

bool MonoOracle::run(const std::vector<std::string>& args) const {
  std::vector<std::string> all{"mono", exe_.string()};
  all.insert(all.end(), args.begin(), args.end());
  return runProgram(all);
}

// Only makes up a path; the caller creates and removes the file. The process id separates parallel
// processes and the shared counter separates calls: process 812 gets 812-0, then 812-1, each plus
// the suffix.
fs::path MonoOracle::scratch(const char* suffix) const {
  static std::atomic<int> counter{0};
  fs::path dir = exe_.parent_path() / "scratch";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir / fmt::format("{}-{}{}", ::getpid(), counter++, suffix);
}

// The type held by each value, not the kind in the shape, picks the text form. Fewer values than
// members give a shorter text, which parse() refuses.
std::string MonoOracle::describe(std::span<const MemberValue> values, const ListOptions& options) {
  std::string out;
  const auto& members = shape().members();
  for (std::size_t i = 0; i < members.size() && i < values.size(); ++i) {
    out += members[i].name;
    const MemberValue& v = values[i];
    if (std::holds_alternative<Null>(v)) {
      out += " null\n";
      continue;
    }
    // Options stand between the name and the values, as in armorOWned cap:10 pad:3 0. parse() does
    // not accept them, so such a text is input for the program only.
    if (auto it = options.find(members[i].name); it != options.end()) out += ' ' + it->second;
    if (const auto* s = std::get_if<std::string>(&v)) out += ' ' + hexString(*s);
    if (const auto* f = std::get_if<float>(&v)) out += fmt::format(" f:{:08x}", std::bit_cast<std::uint32_t>(*f));
    if (const auto* n = std::get_if<std::int32_t>(&v)) out += fmt::format(" {}", *n);
    if (const auto* l = std::get_if<Int32List>(&v))
      for (auto n2 : *l) out += fmt::format(" {}", n2);
    if (const auto* l = std::get_if<StringList>(&v))
      for (const auto& s : *l) out += s ? ' ' + hexString(*s) : std::string(" ~");
    if (const auto* m = std::get_if<Int32Map>(&v))
      for (const auto& [k, n2] : *m) out += fmt::format(" {}={}", k, n2);
    out += "\n";
  }
  return out;
}

// Expects one line per member in shape order and stops at the first mismatch; text after the last
// member is not read. why must not be null.
std::optional<std::vector<MemberValue>> MonoOracle::parse(const std::string& text, std::string* why) {
  std::vector<MemberValue> values;
  std::istringstream in(text);
  std::string line;
  for (const MemberShape& m : shape().members()) {
    if (!std::getline(in, line)) {
      *why = "the description ends before " + m.name;
      return std::nullopt;
    }
    auto t = tokens(line);
    if (t.empty() || t[0] != m.name) {
      *why = "expected a line for " + m.name + ", found: " + line;
      return std::nullopt;
    }
    auto v = parseValue(m.kind, std::span(t).subspan(1));
    if (!v) {
      *why = "cannot parse the line: " + line;
      return std::nullopt;
    }
    values.push_back(std::move(*v));
  }
  return values;
}

std::optional<std::vector<std::uint8_t>> MonoOracle::serialise(const std::string& description,
                                                               bool distinctStrings) const {
  fs::path in = scratch(".txt"), out = scratch(".bin");
  std::optional<std::string> bytes;
  std::vector<std::string> args{"write", in.string(), out.string()};
  if (distinctStrings) args.emplace_back("--distinct-strings");
  // The output is read only after exit status 0, so a file left by a failed run is not taken as a
  // result.
  if (writeFile(in, description) && run(args)) bytes = readFile(out);
  std::error_code ec;
  // Removal runs on success and failure alike; with ec, a file that was never made raises no
  // exception.
  fs::remove(in, ec);
  fs::remove(out, ec);
  if (!bytes) return std::nullopt;
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> MonoOracle::deserialise(std::span<const std::uint8_t> bytes) const {
  fs::path in = scratch(".bin"), out = scratch(".txt");
  std::optional<std::string> text;
  // The explicit length carries zero bytes through, where a C string would end at the first one.
  if (writeFile(in, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}) &&
      run({"read", in.string(), out.string()}))
    text = readFile(out);
  std::error_code ec;
  fs::remove(in, ec);
  fs::remove(out, ec);
  return text;
}

std::optional<double> MonoOracle::timeMicros(const std::string& description, int rounds) const {
  fs::path in = scratch(".txt"), out = scratch(".txt");
  std::optional<std::string> text;
  if (writeFile(in, description) && run({"time", in.string(), std::to_string(rounds), out.string()}))
    text = readFile(out);
  std::error_code ec;
  fs::remove(in, ec);
  fs::remove(out, ec);
  if (!text) return std::nullopt;
  std::istringstream s(*text);
  double v = 0;
  // Output that does not begin with a number counts as a failure.
  if (!(s >> v)) return std::nullopt;
  return v;
}

}  // namespace tf
