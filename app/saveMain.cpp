// trailfang-save: read and write save files.
//   trailfang-save dump FILE         print a save file as JSON
//   trailfang-save write JSON FILE   write a save file from JSON
//   trailfang-save new FILE          write the profile a first run starts with
#include "app/save/SaveJson.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/DateTime.h"
#include "game/data/PlayerDataCodec.h"
#include "game/data/PlayerDataMembers.h"
#include "game/data/ProfileDefaults.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "trailfang-save: %s\n", message.c_str());
  return 1;
}

int usage() {
  std::fprintf(stderr, "usage: trailfang-save dump FILE | write JSON FILE | new FILE\n");
  return 2;
}

int writeProfile(const std::vector<tf::nrbf::MemberValue>& values, const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return fail(path + " is a folder, not a file");
  std::string error;
  const auto bytes = tf::PlayerDataCodec::write(values, error);
  if (!bytes) return fail(path + " is not written: " + error);
  if (!tf::AtomicFile::write(path, {reinterpret_cast<const char*>(bytes->data()), bytes->size()}, error))
    return fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string verb = argv[1];
  std::string error;
  // A JSON form is a few times the size of the file it stands for.
  constexpr std::uintmax_t kMaxJsonBytes = 8 * tf::PlayerDataCodec::kMaxFileBytes;
  if (verb == "dump" && argc == 3) {
    const auto bytes = tf::AtomicFile::read(argv[2], error, tf::PlayerDataCodec::kMaxFileBytes);
    if (!bytes) return fail(error);
    const auto values =
        tf::PlayerDataCodec::read({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
    if (!values) return fail(std::string(argv[2]) + ": " + error);
    std::fputs(tf::SaveJson::dump(*values).c_str(), stdout);
    return 0;
  }
  if (verb == "write" && argc == 4) {
    const auto text = tf::AtomicFile::read(argv[2], error, kMaxJsonBytes);
    if (!text) return fail(error);
    const auto values = tf::SaveJson::parse(*text, error);
    if (!values) return fail(std::string(argv[2]) + ": " + error);
    return writeProfile(*values, argv[3]);
  }
  if (verb == "new" && argc == 3)
    return writeProfile(tf::PlayerDataMembers::toValues(tf::ProfileDefaults::newProfile(tf::DateTime::systemUtcNow())),
                        argv[2]);
  return usage();
}
