// trailfang-save: read and write save files.
//   trailfang-save dump FILE         print a save file as JSON
//   trailfang-save write JSON FILE   write a save file from JSON
//   trailfang-save new FILE          write the profile a first run starts with
#include "app/save/SaveJson.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/DateTime.h"
#include "game/data/PlayerDataCodec.h"
#include "game/data/ProfileDefaults.h"

#include <cstdio>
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

int writeProfile(const tf::PlayerData& data, const std::string& path) {
  const auto bytes = tf::PlayerDataCodec::encode(data);
  std::string error;
  if (!tf::AtomicFile::write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error))
    return fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string verb = argv[1];
  std::string error;
  if (verb == "dump" && argc == 3) {
    const auto bytes = tf::AtomicFile::read(argv[2], error);
    if (!bytes) return fail(error);
    const auto data =
        tf::PlayerDataCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
    if (!data) return fail(std::string(argv[2]) + ": " + error);
    std::fputs(tf::SaveJson::dump(*data).c_str(), stdout);
    return 0;
  }
  if (verb == "write" && argc == 4) {
    const auto text = tf::AtomicFile::read(argv[2], error);
    if (!text) return fail(error);
    const auto data = tf::SaveJson::parse(*text, error);
    if (!data) return fail(std::string(argv[2]) + ": " + error);
    return writeProfile(*data, argv[3]);
  }
  if (verb == "new" && argc == 3)
    return writeProfile(tf::ProfileDefaults::newProfile(tf::DateTime::systemUtcNow()), argv[2]);
  return usage();
}
