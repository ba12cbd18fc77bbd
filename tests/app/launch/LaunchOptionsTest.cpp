/*
 * Turns lists of words into an argv and checks what LaunchOptions::parse makes of them, without
 * starting the game. The first test reads the fields of lines that parse, including the values
 * left when a flag is absent. The second runs a table of lines that must come back as no options
 * plus a message. Both go through one helper, so a row is written just as it would be typed after
 * the program name.
 */
#include "app/launch/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tf::app::LaunchOptions;

std::optional<LaunchOptions> parse(std::vector<std::string> args, std::string& error) {
  // The program name takes argv[0]. It goes in before the pointers are collected, because
  // inserting moves the strings and can reallocate the vector, which would leave earlier pointers
  // dangling. The strings live only until this function returns, yet the tests read the options
  // afterwards, so the options must own their text.
  args.insert(args.begin(), "trailfang");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return LaunchOptions::parse(static_cast<int>(argv.size()), argv.data(), "/assets", error);
}

TEST(LaunchOptions, WhatEachLineAsksFor) {
  std::string error;
  auto plain = parse({}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->mode, LaunchOptions::Mode::Window);
  EXPECT_TRUE(plain->profileDir.empty());
  EXPECT_EQ(plain->assets, "/assets");

  auto shot = parse(
      {"--screenshot", "a.png", "--frames", "90", "--menu", "4", "--language", "3", "--profile-dir", "/p"}, error);
  // ASSERT stops the test here on a refused line; going on would dereference an empty optional.
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->mode, LaunchOptions::Mode::Screenshot);
  EXPECT_EQ(shot->screenshot, "a.png");
  EXPECT_EQ(shot->frames, 90);
  EXPECT_EQ(shot->menu, 4);
  EXPECT_EQ(shot->language, 3);
  EXPECT_EQ(shot->profileDir, "/p");
  EXPECT_EQ(shot->size.x, 1280);
  EXPECT_EQ(shot->size.y, 720);

  auto bot = parse({"--headless", "--autoplay", "--seed", "9", "--max-seconds", "1800", "--dump", "d.json"}, error);
  ASSERT_TRUE(bot) << error;
  EXPECT_EQ(bot->mode, LaunchOptions::Mode::Headless);
  EXPECT_TRUE(bot->autoplay);
  EXPECT_EQ(bot->seed, 9u);
  EXPECT_EQ(bot->maxSeconds, 1800);
  EXPECT_EQ(bot->dump, "d.json");
  EXPECT_FALSE(bot->advert);
  auto advertised = parse({"--headless", "--autoplay", "--advert"}, error);
  ASSERT_TRUE(advertised) << error;
  EXPECT_TRUE(advertised->advert);

  // Headless is accepted without the bot, while the refused lines below include the bot without
  // headless.
  auto headless = parse({"--headless", "--profile-dir", "/q", "--size", "640x480"}, error);
  ASSERT_TRUE(headless) << error;
  EXPECT_EQ(headless->mode, LaunchOptions::Mode::Headless);
  EXPECT_EQ(headless->size.x, 640);
  EXPECT_EQ(headless->backend, "");

  auto online = parse({"--backend", "http://127.0.0.1:8190"}, error);
  ASSERT_TRUE(online) << error;
  EXPECT_EQ(online->backend, "http://127.0.0.1:8190");
  EXPECT_FALSE(online->account);

  // The password is everything after the first colon.
  auto account = parse({"--headless", "--autoplay", "--backend", "http://127.0.0.1:8190", "--account",
                        "ranger.one@example.org:sec:ret 42"},
                       error);
  ASSERT_TRUE(account) << error;
  // Two optionals are checked in turn: the line above for the parsed options, this one for the
  // account inside them.
  ASSERT_TRUE(account->account);
  EXPECT_EQ(account->account->email, "ranger.one@example.org");
  EXPECT_EQ(account->account->password, "sec:ret 42");
}

TEST(LaunchOptions, RefusesWhatItCannotDo) {
  // Several rows change one thing in a line accepted above: --seed -1 for 9, --max-seconds 0 for
  // 1800. The row with 2x starts with a valid number, so it fails only if the whole word is
  // checked and not just its leading digits.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--frames", "0"},
      {"--frames"},
      {"--screenshot", "a.png", "--menu", "12"},
      {"--screenshot", "a.png", "--menu", "-1"},
      {"--screenshot", "a.png", "--language", "0"},
      {"--screenshot", "a.png", "--language", "5"},
      {"--screenshot", "a.png", "--language", "2x"},
      {"--menu", "1"},  // a menu belongs to a picture
      {"--language", "2"},
      {"--headless", "--screenshot", "a.png"},
      {"--profile-dir"},
      {"--backend"},
      {"--backend", "http://accounts.example.org"},  // plain HTTP only to loopback
      {"--backend", "127.0.0.1:8190"},
      {"--size", "10x10"},
      {"--autoplay"},  // the bot plays headless
      {"--headless", "--seed", "3"},
      {"--headless", "--advert"},  // the advert is the bot's choice
      {"--headless", "--autoplay", "--max-seconds", "0"},
      {"--headless", "--autoplay", "--seed", "-1"},
      {"--screenshot", "a.png", "--autoplay"},
      {"--headless", "--autoplay", "--backend", "http://127.0.0.1:1", "--account"},
      {"--headless", "--autoplay", "--backend", "http://127.0.0.1:1", "--account", "ranger@example.org"},
      {"--headless", "--autoplay", "--backend", "http://127.0.0.1:1", "--account", "ranger@example.org:five5"},
      {"--headless", "--autoplay", "--backend", "http://127.0.0.1:1", "--account", "not-an-email:secret1"},
      {"--headless", "--autoplay", "--account", "ranger@example.org:secret1"},  // no service to log in to
      {"--headless", "--backend", "http://127.0.0.1:1", "--account", "ranger@example.org:secret1"},  // the bot's
  };
  for (const auto& args : bad) {
    // A fresh string for each row, so a message left by an earlier row cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(parse(args, error)) << args.front();
    EXPECT_FALSE(error.empty()) << args.front();
  }
}

}  // namespace
