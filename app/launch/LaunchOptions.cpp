/*
 * Turns the command line into launch options, or into nothing and an error text at the first
 * argument it refuses. The loop reads the flags from left to right, and a flag with a value also
 * steps over the argument that holds it. Flags may come in any order, so the rules about which of
 * them go together are checked only after the loop. Two local marks serve those checks: whether a
 * headless run was asked for, and whether a flag was seen that needs the bot.
 */
#include "app/launch/LaunchOptions.h"

#include "app/hunt/ArgumentText.h"
#include "engine/services/HttpAccountBackend.h"
#include "game/hub/loginMenu.h"

namespace tf::app {
namespace {

// Both limits are allowed values. Text with anything after the number, such as "60s", gives
// nothing, as does a number too large for an int.
std::optional<int> whole(const char* s, int low, int high) {
  int v = 0;
  if (!parseNumber(s, v) || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(int argc, char** argv, std::filesystem::path defaultAssets,
                                                  std::string& error) {
  LaunchOptions o;
  o.assets = std::move(defaultAssets);
  bool headless = false, autoplayOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Only looked at here: a flag that takes a value moves the index past it, while for the others
    // it is read as the next flag. Null after the last argument.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Reads a whole number within limits into an optional and says whether it now holds one. With
    // 70000 for --lobby-port the optional is left empty, and the error names the range 1 to 65535.
    auto ranged = [&](std::optional<int>& out, int low, int high) {
      if (value) out = whole(value, low, high);
      ++i;
      if (!out) error = refusal(a, "a whole number from " + std::to_string(low) + " to " + std::to_string(high), value);
      return out.has_value();
    };
    // Takes the next argument as it stands; whether the path exists is not checked here.
    auto path = [&](std::filesystem::path& out) {
      if (!value) {
        error = refusal(a, "", value);
        return false;
      }
      out = value;
      ++i;
      return true;
    };
    if (a == "--headless") {
      headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
      autoplayOnly = true;
    } else if (a == "--seed") {
      if (!value || !parseNumber(value, o.seed)) {
        error = refusal(a, "a whole number", value);
        return std::nullopt;
      }
      ++i;
      autoplayOnly = true;
    } else if (a == "--max-seconds") {
      // Written as "not greater than zero" so that a NaN, which from_chars reads from "nan", is
      // refused too; a test for zero or less would let it through.
      if (!value || !parseNumber(value, o.maxSeconds) || !(o.maxSeconds > 0)) {
        error = refusal(a, "a positive number of seconds", value);
        return std::nullopt;
      }
      ++i;
      autoplayOnly = true;
    } else if (a == "--dump") {
      if (!path(o.dump)) return std::nullopt;
      autoplayOnly = true;
    } else if (a == "--lobby") {
      // A missing value becomes an empty role, which matches neither name and gets the same error.
      const std::string role = value ? value : "";
      if (role != "host" && role != "join") {
        error = "--lobby wants host or join";
        return std::nullopt;
      }
      o.lobby = role == "host" ? BotLobby::Host : BotLobby::Join;
      ++i;
      autoplayOnly = true;
    } else if (a == "--lobby-port") {
      if (!ranged(o.lobbyPort, 1, 65535)) return std::nullopt;
      autoplayOnly = true;
    } else if (a == "--account") {
      // The password is all after the first colon, which no e-mail of the login form's pattern holds.
      const std::string line = value ? value : "";
      const std::size_t colon = line.find(':');
      // Without a colon the whole text is the e-mail and the password stays empty, so the length
      // check below refuses it. A second colon belongs to the password: EMAIL:12:345 gives 12:345,
      // which is just long enough.
      BotAccount account{line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 1)};
      if (!loginMenu::matchesEmailPattern(account.email) || account.password.size() < 6) {
        error =
            "--account wants EMAIL:PASSWORD, an e-mail the login form takes and a password of six or more "
            "characters";
        return std::nullopt;
      }
      o.account = std::move(account);
      ++i;
      autoplayOnly = true;
    } else if (a == "--advert") {
      o.advert = true;
      autoplayOnly = true;
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--frames") {
      if (!ranged(o.frames, 1, 1'000'000'000)) return std::nullopt;
    } else if (a == "--menu") {
      if (!ranged(o.menu, 0, 11)) return std::nullopt;
    } else if (a == "--language") {
      if (!ranged(o.language, 1, 4)) return std::nullopt;
    } else if (a == "--assets") {
      if (!path(o.assets)) return std::nullopt;
    } else if (a == "--backend") {
      // The null test comes first because the address check needs a text; an empty refusal means
      // the address is accepted.
      if (!value || !HttpAccountBackend::refusal(value).empty()) {
        error = refusal(a, "http://127.0.0.1:PORT or an https:// address", value) +
                (value ? " (" + HttpAccountBackend::refusal(value) + ")" : std::string());
        return std::nullopt;
      }
      o.backend = value;
      ++i;
    } else if (a == "--profile-dir") {
      if (!path(o.profileDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!path(o.screenshot)) return std::nullopt;
      // The mode is set at once, so the check after the loop sees a clash with --headless
      // whichever flag came first.
      o.mode = Mode::Screenshot;
    } else if (a == "--size") {
      int w = 0, h = 0;
      if (!parseSize(a, value, w, h, error)) return std::nullopt;
      ++i;
      o.size = {static_cast<float>(w), static_cast<float>(h)};
    } else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  if (headless && o.mode == Mode::Screenshot) {
    error = "--headless and --screenshot are two ways to run at once";
    return std::nullopt;
  }
  if ((o.menu || o.language) && o.mode != Mode::Screenshot) {
    error = "--menu and --language are for --screenshot";
    return std::nullopt;
  }
  // Each of the bot's flags needs both --headless and --autoplay: "--headless --seed 5" is
  // refused, while --headless alone is a plain run without the bot.
  if (autoplayOnly && !(headless && o.autoplay)) {
    error = "--autoplay, --seed, --max-seconds, --dump, --lobby, --account and --advert go together with --headless";
    return std::nullopt;
  }
  // The check above has already made sure that an account comes with a headless bot run, so only
  // the backend is left to ask for.
  if (o.account && o.backend.empty()) {
    error = "--account logs in to the account service: it wants --backend as well";
    return std::nullopt;
  }
  // Set last, since the checks above still need to tell a screenshot run from the others.
  if (headless) o.mode = Mode::Headless;
  return o;
}

}  // namespace tf::app
