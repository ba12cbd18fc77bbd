// The strict reader on damaged and foreign input: every refusal names the fault and is logged.
#include "engine/log/LogCapture.h"
#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "tests/oracle/MonoOracle.h"
#include "tests/oracle/SampleProfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tf {
namespace {

using namespace nrbf;
using Bytes = std::vector<std::uint8_t>;

Bytes newProfileFile() { return Writer().write(MonoOracle::shape(), SampleProfiles::newProfile()); }

// Shifts an unsigned copy, so negative values come out in two's complement, low byte first: -4
// gives FC FF FF FF.
Bytes le32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Offset of the only occurrence of `pattern`; the cases below patch known records.
std::size_t find(const Bytes& b, const Bytes& pattern) {
  auto it = std::search(b.begin(), b.end(), pattern.begin(), pattern.end());
  EXPECT_NE(it, b.end()) << "pattern not found";
  // This search starts one byte further on, so it also catches an overlapping match. A second
  // match would leave it open which record a case damages.
  EXPECT_EQ(std::search(it + 1, b.end(), pattern.begin(), pattern.end()), b.end()) << "pattern found twice";
  return static_cast<std::size_t>(it - b.begin());
}

// The replacement may be longer or shorter than the pattern. The bytes behind it can move because
// records refer to each other by object id, not by offset.
void patch(Bytes& b, const Bytes& pattern, const Bytes& replacement) {
  std::size_t at = find(b, pattern);
  b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + pattern.size()));
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), replacement.begin(), replacement.end());
}

// The value need not suit the real shape: cases that change a member's kind pair this with
// membersWith() at the same index, so that the writer gets a shape and values that agree.
SampleProfiles::Values withValue(std::size_t index, MemberValue v) {
  auto values = SampleProfiles::newProfile();
  values[index] = std::move(v);
  return values;
}

std::vector<MemberShape> membersWith(std::size_t index, MemberKind kind) {
  auto m = MonoOracle::shape().members();
  m[index].kind = kind;
  return m;
}

// The new profile's records, by the ids our writer (and Mono) give them.
const Bytes kItemsOwnedList = cat({{0x01}, le32(10), le32(5), {0x09}, le32(30), le32(1), le32(1)});  // List<Int32> 10
// 0x06 opens a string record; its id, a length in 7-bit groups and the UTF-8 bytes follow.
const Bytes kPlayerName = cat({{0x06}, le32(4), {0x01, '-'}});                                       // the string "-"
// 0x09 opens a reference, which holds just the id of the object meant: five bytes in all.
const Bytes kArmorRef = cat({{0x09}, le32(5)});                                                      // root -> List 5

// One refusal to provoke. make is called inside the test loop, under that case's trace and log
// capture, and not while the table is built.
struct BadInput {
  const char* name;
  std::function<Bytes()> make;
  const char* record;   // part of the error's record ("" to skip)
  const char* member;   // the error's member, exactly
  const char* problem;  // part of the error's problem
};

// Cases damage a file in two ways. Where the declared class is at fault, the writer is given
// another shape, and the file is consistent in itself. Where a record is at fault, a valid file is
// patched at known ids, so a change to the order in which the writer numbers objects means new
// patterns here.
std::vector<BadInput> badInputs() {
  return {
      {"Empty", [] { return Bytes{}; }, "header", "", "ends inside the header"},
      {"NotNrbf",
       [] {
         return Bytes{'{', '"', 'a', '"', '}'};
       },
       "header", "", "not an MS-NRBF stream"},
      {"OtherVersion",
       [] {
         Bytes b = newProfileFile();
         // The header is a record type byte, two Int32 ids, then the major version, so that starts
         // at 1 + 4 + 4 = 9. This sets its low byte.
         b[9] = 2;  // major version
         return b;
       },
       "header", "", "format version 2.0"},
      {"OtherClassName",
       [] {
         return Writer().write(RecordShape("PlayerProfile", MonoOracle::shape().members()),
                               SampleProfiles::newProfile());
       },
       "ClassWithMembersAndTypes 1", "", "class 'PlayerProfile' is not part of a PlayerData record"},
      {"ClassNameFloodingTheLog",
       [] {
         // The newline must come out escaped and the 5000 letters cut, as the test allows no line
         // break in the error text and fewer than 300 characters.
         return Writer().write(RecordShape("Evil\nName" + std::string(5000, 'x'), MonoOracle::shape().members()),
                               SampleProfiles::newProfile());
       },
       "ClassWithMembersAndTypes 1", "", "class 'Evil\\x0aNamexxx"},
      {"SingleWrittenAsInt32",
       [] { return Writer().write(RecordShape("PlayerData", membersWith(2, MemberKind::Int32)), withValue(2, 7)); },
       "PlayerData 1", "soundvolume", "declared as Int32, expected Single"},
      {"IntListWrittenAsStringList",
       [] {
         return Writer().write(RecordShape("PlayerData", membersWith(7, MemberKind::StringList)),
                               withValue(7, StringList{std::string("0")}));
       },
       "PlayerData 1", "armorOWned", "declared as List<String>, expected List<Int32>"},
      {"StringWrittenAsList",
       [] {
         return Writer().write(RecordShape("PlayerData", membersWith(0, MemberKind::Int32List)),
                               withValue(0, Int32List{}));
       },
       "PlayerData 1", "playername", "declared as SystemClass, expected String"},
      {"MemberMissing",
       [] {
         auto m = MonoOracle::shape().members();
         // Shape and values both lose their last entry, so the writer still has one value per
         // member.
         m.pop_back();
         auto v = SampleProfiles::newProfile();
         v.pop_back();
         return Writer().write(RecordShape("PlayerData", m), v);
       },
       "", "", "class 'PlayerData' with 27 members, which no form of it has"},
      {"MemberRenamed",
       [] {
         auto m = MonoOracle::shape().members();
         // Names are compared letter by letter: the shape has 'equipedArmor' with one p, and the
         // usual spelling is refused.
         m[3].name = "equippedArmor";
         return Writer().write(RecordShape("PlayerData", m), SampleProfiles::newProfile());
       },
       "PlayerData 1", "equipedArmor", "member named 'equippedArmor', expected 'equipedArmor'"},
      {"TrailingByte",
       [] {
         Bytes b = newProfileFile();
         b.push_back(0);
         return b;
       },
       "MessageEnd", "", "1 bytes follow the message end"},
      {"StringNotUtf8",
       [] {
         Bytes b = newProfileFile();
         // 0xff occurs nowhere in UTF-8. The length stays 1, so the text itself is the only fault.
         patch(b, kPlayerName, cat({{0x06}, le32(4), {0x01, 0xff}}));
         return b;
       },
       "PlayerData 1", "playername", "a string is not UTF-8"},
      {"StringLengthPastTheEnd",
       [] {
         Bytes b = newProfileFile();
         // The length is 127 + 127 * 128 + 63 * 16384 = 1048575, far more than the file holds.
         patch(b, kPlayerName, cat({{0x06}, le32(4), {0xff, 0xff, 0x3f, '-'}}));
         return b;
       },
       "PlayerData 1", "playername", "the data ends inside a string: 1048575 bytes needed"},
      {"StringLengthBeyondInt32",
       [] {
         Bytes b = newProfileFile();
         // Five groups of seven one bits make 35 bits, while an Int32 length leaves room for 31.
         patch(b, kPlayerName, cat({{0x06}, le32(4), {0xff, 0xff, 0xff, 0xff, 0x7f, '-'}}));
         return b;
       },
       "PlayerData 1", "playername", "the length of a string does not fit an Int32"},
      {"HugeArrayLength",
       [] {
         Bytes b = newProfileFile();
         patch(b, cat({{0x0f}, le32(30), le32(4), {0x08}}), cat({{0x0f}, le32(30), le32(0x7fffffff), {0x08}}));
         return b;
       },
       "ArraySinglePrimitive 30", "", "an Int32 array of 2147483647 items, more than the 65536 allowed"},
      {"ArrayLengthPastTheEnd",
       [] {
         Bytes b = newProfileFile();
         // 60000 items are below the 65536 allowed, so this passes the limit and meets the next
         // check: at four bytes each they need 240000 bytes.
         patch(b, cat({{0x0f}, le32(30), le32(4), {0x08}}), cat({{0x0f}, le32(30), le32(60000), {0x08}}));
         return b;
       },
       "ArraySinglePrimitive 30", "", "an Int32 array of 60000 items needs at least 240000 bytes"},
      {"NegativeArrayLength",
       [] {
         Bytes b = newProfileFile();
         patch(b, cat({{0x0f}, le32(30), le32(4), {0x08}}), cat({{0x0f}, le32(30), le32(-4), {0x08}}));
         return b;
       },
       "ArraySinglePrimitive 30", "", "negative length -4"},
      {"NullRunPastTheArray",
       [] {
         Bytes b = newProfileFile();
         // dailyHunts' array: three references and one null; make it a run of 2^31-1 nulls.
         patch(b, cat({{0x09}, le32(39), {0x0a, 0x11}}), cat({{0x09}, le32(39), {0x0e}, le32(0x7fffffff), {0x11}}));
         // 0x0e starts a run of nulls with an Int32 count. The 0x11 belongs to the next record and
         // is put back unchanged.
         return b;
       },
       "ArraySingleString 34", "", "a run of 2147483647 nulls where 1 items are left"},
      {"SizePastCapacity",
       [] {
         Bytes b = newProfileFile();
         // Only _size changes, from 1 to 5; the array it refers to, object 30, has 4 items.
         patch(b, kItemsOwnedList, cat({{0x01}, le32(10), le32(5), {0x09}, le32(30), le32(5), le32(1)}));
         return b;
       },
       "PlayerData 1", "itemsOwned._size", "size 5 outside the 4 items of its array"},
      {"ReferenceToNothing",
       [] {
         Bytes b = newProfileFile();
         patch(b, kArmorRef, cat({{0x09}, le32(999)}));
         return b;
       },
       "PlayerData 1", "armorOWned", "a reference to object 999, which the stream does not hold"},
      {"ObjectIdPastTheStreamSize",
       [] {
         Bytes b = newProfileFile();
         // 1 << 30 is 1073741824. The reader measures an id against the size of the stream, so a
         // tiny file cannot claim a huge one.
         patch(b, kPlayerName, cat({{0x06}, le32(1 << 30), {0x01, '-'}}));
         return b;
       },
       "PlayerData 1", "playername", "object id 1073741824, more than a stream of"},
      {"ObjectIdDefinedTwice",
       [] {
         Bytes b = newProfileFile();
         patch(b, kPlayerName, cat({{0x06}, le32(1), {0x01, '-'}}));  // the root's id
         return b;
       },
       "", "", "object id 1 is defined twice"},
      {"ReferenceToTheWrongKind",
       [] {
         Bytes b = newProfileFile();
         patch(b, kArmorRef, cat({{0x09}, le32(14)}));  // the huntsearch list
         return b;
       },
       "PlayerData 1", "armorOWned", "object 14 is a List<String>, expected a List<Int32>"},
      {"StringMemberReferencingAList",
       [] {
         Bytes b = newProfileFile();
         // The two 0x33 bytes behind the reference narrow the pattern to this member and are
         // written back as they were.
         patch(b, cat({{0x09}, le32(4), {0x33, 0x33}}), cat({{0x09}, le32(5), {0x33, 0x33}}));  // customerId -> List 5
         return b;
       },
       "PlayerData 1", "customerId", "object 5 is a List<Int32>, expected a string"},
      {"ListLeftUnreferenced",
       [] {
         Bytes b = newProfileFile();
         // Each record is still well formed, but one that the root does not reach is refused, not
         // skipped.
         patch(b, kArmorRef, {0x0a});  // armorOWned null: List 5 and its array are strays
         return b;
       },
       "", "", "object 5 (a List<Int32>) is not part of the record"},
      {"ClassWithIdBeforeItsMetadata",
       [] {
         Bytes b = newProfileFile();
         // Record 0x01 borrows its layout from an earlier class record, named by the second id:
         // here 5, the first Int32 list. With 77 there is no layout to read the members by.
         patch(b, cat({{0x01}, le32(6), le32(5)}), cat({{0x01}, le32(6), le32(77)}));
         return b;
       },
       "ClassWithId 6", "", "metadata id 77 names no class record before it"},
      {"DuplicateKeys",
       [] {
         auto v = withValue(19, Int32Map{{1, 10}, {2, 20}});
         Bytes b = Writer().write(MonoOracle::shape(), v);
         // Key and value are matched together, turning the pair 2, 20 into 1, 20. The reader wants
         // each key above the one before, so a repeat shows up as an order fault.
         patch(b, cat({le32(2), le32(20)}), cat({le32(1), le32(20)}));
         return b;
       },
       "PlayerData 1", "materialOwned.Items", "key 1 after key 1"},
      {"SetCountDisagrees",
       [] {
         auto v = withValue(19, Int32Map{{1, 10}, {2, 20}});
         Bytes b = Writer().write(MonoOracle::shape(), v);
         // The first TreeSet: Count 2, then the reference to its comparer (id 40).
         patch(b, cat({le32(2), {0x09}, le32(40)}), cat({le32(3), {0x09}, le32(40)}));
         return b;
       },
       "PlayerData 1", "materialOwned.Items", "count 3 for 2 items"},
      {"UnknownRecordType",
       [] {
         Bytes b = newProfileFile();
         // Goes in before the final message-end byte, so it stands where a record type is
         // expected; behind that byte it would be the TrailingByte case.
         b.insert(b.end() - 1, 0x15);
         return b;
       },
       "", "", "record type 0x15 (not one this reader knows) where a record starts"},
  };
}

TEST(NrbfReaderTest, RefusesBadInputNamingTheFault) {
  for (const BadInput& c : badInputs()) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so the message looked for below cannot be one left by an
    // earlier case.
    log::LogCapture logs;
    Bytes b = c.make();
    ReadResult r = Reader::read(MonoOracle::shape(), b);
    // Ends the test at the first input accepted, because the checks below all read r.error().
    ASSERT_FALSE(r.ok());
    const ReadError& e = r.error();
    // Record and problem are matched in part, member in full, so a case that names no member
    // requires the error to name none.
    EXPECT_NE(e.record.find(c.record), std::string::npos) << e.text();
    EXPECT_EQ(e.member, c.member) << e.text();
    EXPECT_NE(e.problem.find(c.problem), std::string::npos) << e.text();
    EXPECT_LE(e.offset, b.size());
    EXPECT_EQ(e.text().find('\n'), std::string::npos) << e.text();
    EXPECT_LT(e.text().size(), 300u) << e.text();
    EXPECT_TRUE(logs.contains("Refused PlayerData data: " + e.text())) << e.text();
  }
}

TEST(NrbfReaderTest, RefusesEveryTruncation) {
  Bytes full = Writer().write(MonoOracle::shape(), SampleProfiles::table()[8].values);  // NullsInStringLists
  // Without this, a file refused for some other reason would make the loop prove nothing.
  ASSERT_TRUE(Reader::read(MonoOracle::shape(), full).ok());
  for (std::size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    log::LogCapture logs;
    ReadResult r = Reader::read(MonoOracle::shape(), cut);
    ASSERT_FALSE(r.ok()) << "accepted the first " << n << " bytes";
    const std::string& p = r.error().problem;
    // Refusal alone is not enough: the problem must speak of data that ends or of what is left, so
    // a cut is not reported as some unrelated fault.
    EXPECT_TRUE(p.find("ends") != std::string::npos || p.find(" left") != std::string::npos)
        << n << ": " << r.error().text();
    ASSERT_EQ(logs.entries().size(), 1u);
    EXPECT_EQ(logs.entries()[0].level, log::Level::Error);
  }
}

// References repeat a string for five bytes each: a 1 MiB date text referenced 29 times.
TEST(NrbfReaderTest, RefusesTextBeyondItsBudget) {
  Bytes b = newProfileFile();
  std::string due = "-1|12/21/2026 10:00:00";
  // The text is 22 bytes, below 128, so its length fits one byte.
  Bytes oldText = cat({{0x06}, le32(39), {static_cast<std::uint8_t>(due.size())}});
  oldText.insert(oldText.end(), due.begin(), due.end());
  // 0x40 is the third group of seven bits: 64 * 16384 = 1048576 bytes.
  Bytes bigText = cat({{0x06}, le32(39), {0x80, 0x80, 0x40}});  // 7-bit length 1 MiB
  bigText.insert(bigText.end(), 1 << 20, 'x');
  patch(b, oldText, bigText);
  // A text counts once for each reference to it, though the file stores it once. Nine references
  // stay below the budget of 16777216 bytes, which is 16 MiB.
  ReadResult nine = Reader::read(MonoOracle::shape(), b);  // dailyHunts and promotitems: 9 MiB
  ASSERT_TRUE(nine.ok()) << nine.error().text();
  EXPECT_EQ(std::get<StringList>(nine.values()[18])[5]->size(), 1u << 20);

  // huntsearch: its empty array (33) becomes 20 references, and its list's _size 20.
  Bytes refs = cat({{0x11}, le32(33), le32(20)});
  for (int i = 0; i < 20; ++i) refs.insert(refs.end(), {0x09, 39, 0, 0, 0});
  patch(b, cat({{0x11}, le32(33), le32(0)}), refs);
  // The list's _size must grow with its array, or the 20 references would lie beyond the list's
  // end. They come to 20 MiB on their own, so the budget runs out in huntsearch whichever list is
  // read first.
  patch(b, cat({{0x09}, le32(33), le32(0)}), cat({{0x09}, le32(33), le32(20)}));
  ReadResult r = Reader::read(MonoOracle::shape(), b);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().member, "huntsearch._items");
  EXPECT_NE(r.error().problem.find("the strings of the record come to more than 16777216 bytes"), std::string::npos)
      << r.error().text();
}

}  // namespace
}  // namespace tf
