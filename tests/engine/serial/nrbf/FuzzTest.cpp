// Randomised mutation test of the reader: many damaged copies of valid files (bit flips,
// overwritten bytes and length fields, truncations, insertions, deletions, splices). The reader
// must never crash (run it under the sanitizer build too) and one read must never allocate
// beyond what Limits allow, whatever the lengths in the data say.
#include "engine/serial/nrbf/Limits.h"
#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "tests/engine/serial/nrbf/RandomProfile.h"
#include "tests/oracle/MonoOracle.h"
#include "tests/oracle/SampleProfiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Every allocation of this test program is counted, to bound what one read asks for.
std::atomic<std::size_t> largestAllocation{0};
std::atomic<std::size_t> allocatedBytes{0};

void* counted(std::size_t n) {
  allocatedBytes += n;
  std::size_t seen = largestAllocation.load();
  while (n > seen && !largestAllocation.compare_exchange_weak(seen, n)) {
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tf {
namespace {

using namespace nrbf;
using Bytes = std::vector<std::uint8_t>;

// A string list of Limits::kMaxItems null items is the largest single thing a read builds.
constexpr std::size_t kLargestAllowed = 4u << 20;
constexpr std::size_t kPerReadAllowed = 64u << 20;

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  Bytes mutate(const Bytes& seed, const Bytes& other) {
    Bytes b = seed;
    for (int steps = 1 + pick(3); steps > 0 && !b.empty(); --steps) step(b, other);
    return b;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::size_t at(const Bytes& b) { return std::uniform_int_distribution<std::size_t>(0, b.size() - 1)(rng_); }

  std::int32_t interesting() {
    static const std::int32_t kValues[] = {
        0, 1, -1, 2, 4, 255, 256, 65535, 65536, 65537, 0x7fffffff, static_cast<std::int32_t>(0x80000000), 1000000, -4};
    return pick(4) == 0 ? static_cast<std::int32_t>(rng_()) : kValues[pick(14)];
  }

  void putInt32(Bytes& b, std::size_t p, std::int32_t v) {
    for (int i = 0; i < 4 && p + i < b.size(); ++i)
      b[p + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
  }

  void step(Bytes& b, const Bytes& other) {
    switch (pick(9)) {
      case 0:  // bit flips
        for (int i = 1 + pick(4); i > 0; --i) b[at(b)] ^= static_cast<std::uint8_t>(1 << pick(8));
        break;
      case 1: {  // a byte set to an edge value, often a record type
        static const std::uint8_t kBytes[] = {0x00, 0x01, 0x04, 0x05, 0x06, 0x07, 0x09, 0x0a, 0x0b,
                                              0x0c, 0x0d, 0x0e, 0x0f, 0x11, 0x7f, 0x80, 0xff};
        b[at(b)] = kBytes[pick(17)];
        break;
      }
      case 2: putInt32(b, at(b), interesting()); break;
      case 3: {  // a length field: after an array record's id, or a string's length prefix
        for (int tries = 0; tries < 64; ++tries) {
          std::size_t p = at(b);
          if ((b[p] == 0x0f || b[p] == 0x11 || b[p] == 0x07) && p + 5 < b.size()) {
            putInt32(b, p + (b[p] == 0x07 ? 6 : 5), interesting());
            break;
          }
          if (b[p] == 0x06 && p + 5 < b.size()) {
            b[p + 5] = static_cast<std::uint8_t>(0x80 | pick(256));
            break;
          }
        }
        break;
      }
      case 4: b.resize(at(b)); break;  // truncation
      case 5: {                        // insertion
        std::size_t p = at(b);
        Bytes extra(1 + pick(16));
        for (auto& x : extra) x = static_cast<std::uint8_t>(rng_());
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(p), extra.begin(), extra.end());
        break;
      }
      case 6: {  // deletion
        std::size_t p = at(b);
        std::size_t n = std::min<std::size_t>(1 + pick(64), b.size() - p);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(p), b.begin() + static_cast<std::ptrdiff_t>(p + n));
        break;
      }
      case 7: {  // a range repeated
        std::size_t p = at(b);
        std::size_t n = std::min<std::size_t>(1 + pick(256), b.size() - p);
        Bytes copy(b.begin() + static_cast<std::ptrdiff_t>(p), b.begin() + static_cast<std::ptrdiff_t>(p + n));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at(b)), copy.begin(), copy.end());
        break;
      }
      case 8: {  // splice: this file's head, the other's tail
        if (other.empty()) break;
        std::size_t cut = at(b);
        std::size_t from = at(other);
        b.resize(cut);
        b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
    }
  }

  std::mt19937 rng_;
};

TEST(NrbfFuzzTest, MutatedFilesNeverCrashOrAllocateWithoutBound) {
  const RecordShape& shape = MonoOracle::shape();
  std::vector<Bytes> seeds;
  for (const auto& p : SampleProfiles::table()) seeds.push_back(Writer().write(shape, p.values));
  std::mt19937 rng(11);
  for (int i = 0; i < 8; ++i) seeds.push_back(Writer().write(shape, randomProfile(shape, rng)));

  Mutator mutator(20261223);
  int accepted = 0, refused = 0;
  std::size_t largest = 0, mostPerRead = 0;
  for (int i = 0; i < 30000; ++i) {
    const Bytes& seed = seeds[static_cast<std::size_t>(i) % seeds.size()];
    const Bytes& other = seeds[static_cast<std::size_t>(i * 7 + 3) % seeds.size()];
    Bytes input = mutator.mutate(seed, other);

    largestAllocation = 0;
    allocatedBytes = 0;
    ReadResult r = Reader::read(shape, input);
    largest = std::max(largest, largestAllocation.load());
    mostPerRead = std::max(mostPerRead, allocatedBytes.load());

    if (r.ok()) {
      ++accepted;
      ASSERT_EQ(r.values().size(), shape.members().size());
      for (std::size_t m = 0; m < shape.members().size(); ++m)
        ASSERT_TRUE(fitsKind(r.values()[m], shape.members()[m].kind));
    } else {
      ++refused;
      ASSERT_FALSE(r.error().problem.empty());
      ASSERT_LE(r.error().offset, input.size());
    }
  }
  EXPECT_LE(largest, kLargestAllowed);
  EXPECT_LE(mostPerRead, kPerReadAllowed);
  // Both outcomes occur: flips inside numbers keep a file valid, most damage does not.
  EXPECT_GT(accepted, 100);
  EXPECT_GT(refused, 10000);
  std::printf("accepted %d, refused %d, largest allocation %zu bytes, most in one read %zu bytes\n", accepted, refused,
              largest, mostPerRead);
}

// The worst a file may ask within Limits: string lists of the most items, all nulls.
TEST(NrbfFuzzTest, LargestAllowedListsStayWithinTheBound) {
  const RecordShape& shape = MonoOracle::shape();
  auto values = SampleProfiles::newProfile();
  for (std::size_t m : {16u, 17u, 18u}) values[m] = StringList(Limits::kMaxItems, std::nullopt);
  Bytes bytes = Writer().write(shape, values);
  EXPECT_LT(bytes.size(), 8000u);  // three runs of nulls: a few bytes each
  largestAllocation = 0;
  allocatedBytes = 0;
  ReadResult r = Reader::read(shape, bytes);
  ASSERT_TRUE(r.ok()) << r.error().text();
  EXPECT_EQ(std::get<StringList>(r.values()[17]).size(), Limits::kMaxItems);
  EXPECT_LE(largestAllocation.load(), kLargestAllowed);
  EXPECT_LE(allocatedBytes.load(), kPerReadAllowed);
}

}  // namespace
}  // namespace tf
