/*
 * Checks which table cell the language manager puts on which label, and that the game's own tables
 * supply every text asked for. LanguageFixture holds an engine and a manager, hands out fresh
 * labels and reads them back after the manager has written them. One group of tests loads a table
 * whose cells contain their own coordinates, so a wrong lookup names the cell it took. The other
 * switches between the real languages, looking for empty texts and for what an unknown index does.
 * In both, a table has to be loaded before any text is requested.
 */
#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/services/LanguageManger.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tf {
namespace {

using Labels = std::vector<Ref<Text>>;

// The manager is a component in the engine's scene, so the raw pointer is valid only as long as
// the engine beside it.
struct LanguageFixture {
  Engine engine;
  LanguageManger* language = nullptr;

  explicit LanguageFixture(const std::string& assets) : engine(config(assets)) {
    language = &engine.scene().createGameObject("Language").addComponent<LanguageManger>();
  }
  // Static because it runs in the constructor's initializer list, before the engine member exists.
  static EngineConfig config(const std::string& assets) {
    EngineConfig c;
    c.assetRoot = assets;
    return c;
  }

  // Labels that read "-" until something writes them.
  Labels labels(std::size_t n) {
    Labels out;
    for (std::size_t i = 0; i < n; ++i) {
      auto& t = engine.scene().createGameObject("Label").addComponent<Text>();
      t.setText("-");
      out.emplace_back(&t);
    }
    return out;
  }
  static std::vector<std::string> texts(const Labels& labels) {
    std::vector<std::string> out;
    for (const Ref<Text>& l : labels) out.push_back(l->text());
    return out;
  }
};

// A table whose every cell holds its own place, "row.column".
struct LanguageCellsTest : ::testing::Test, LanguageFixture {
  // The table is loaded by name, without going through a language index. The manager puts its own
  // folder in front: errors call it "OtherItems/Cells".
  LanguageCellsTest() : LanguageFixture(std::string(TF_FIXTURE_DIR) + "/services") { language->loadfile("Cells"); }
};

// Rows count from 0 and columns from 1, so the two corners are 0.1 and 18.6. The size is asserted
// first because row 18 is indexed directly afterwards.
TEST_F(LanguageCellsTest, TheTableIsTheFilesRecordsInOrder) {
  ASSERT_EQ(language->languge.size(), 19u);
  EXPECT_EQ(language->languge[0].Ingame1, "0.1");
  EXPECT_EQ(language->languge[18].Ingame6, "18.6");
}

TEST_F(LanguageCellsTest, EachScreenIsWrittenFromItsCells) {
  struct Case {
    const char* screen;
    std::size_t labels;
    std::function<void(LanguageManger&, const Labels&)> write;
    std::vector<std::string> expected;
  };
  // Texts mostly run on through the six columns of a row into the next, as 1.6 is followed by 2.1.
  // Several screens reuse cells: the hunt board starts over at 2.5 with every third label, and the
  // login menu's last two labels repeat its first two. The home menu has ten texts, so its
  // eleventh label keeps the "-".
  const std::vector<Case> cases{
      {"home menu, one label past the map",
       11,
       [](LanguageManger& m, const Labels& l) { m.updateHomeMenu(l); },
       {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "2.1", "2.2", "2.3", "2.4", "-"}},
      {"hunt board, groups of three",
       7,
       [](LanguageManger& m, const Labels& l) { m.updateHuntMenu(l); },
       {"2.5", "2.6", "3.1", "2.5", "2.6", "3.1", "2.5"}},
      {"crafting buttons", 3, [](LanguageManger& m, const Labels& l) { m.updateCraftMenu(l); }, {"5.5", "5.5", "5.5"}},
      {"headers",
       10,
       [](LanguageManger& m, const Labels& l) { m.updateHeaders(l); },
       {"5.6", "6.1", "6.2", "6.3", "6.4", "6.5", "6.6", "7.1", "7.2", "7.3"}},
      {"lobby",
       7,
       [](LanguageManger& m, const Labels& l) { m.setLobby(l); },
       {"7.6", "8.2", "8.3", "9.1", "8.2", "8.2", "8.2"}},
      {"login menu",
       10,
       [](LanguageManger& m, const Labels& l) { m.setLoginMenu(l); },
       {"10.1", "10.2", "10.3", "10.4", "10.5", "10.6", "11.1", "11.2", "10.1", "10.2"}},
      {"in-hunt menu",
       6,
       [](LanguageManger& m, const Labels& l) {
         // This update takes no labels as an argument; it writes to the ones held in the field, so
         // they must be set first.
         m.ingameText = l;
         m.ingameMenuUpdate();
       },
       {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
  };
  for (const Case& c : cases) {
    const Labels l = labels(c.labels);
    c.write(*language, l);
    EXPECT_EQ(texts(l), c.expected) << c.screen;
  }
}

// The fifteen descriptions are consecutive cells from 3.2 to 5.4. Pages do not line up with rows:
// the third begins at 4.6, the last cell of its row.
TEST_F(LanguageCellsTest, TheSkillPagesTakeFiveDescriptionsEach) {
  const Labels page1 = labels(5), page2 = labels(5), page3 = labels(5);
  language->updateskillMenu(page1, page2, page3);
  EXPECT_EQ(texts(page1), (std::vector<std::string>{"3.2", "3.3", "3.4", "3.5", "3.6"}));
  EXPECT_EQ(texts(page2), (std::vector<std::string>{"4.1", "4.2", "4.3", "4.4", "4.5"}));
  EXPECT_EQ(texts(page3), (std::vector<std::string>{"4.6", "5.1", "5.2", "5.3", "5.4"}));
}

// Lobby texts answer "invalid" outside 1 to 9, while the other readers fall back to cell 9.2. Rank
// 1 also reads 9.2, so its result looks the same as the fallback.
TEST_F(LanguageCellsTest, NumberedTextsFallBackOutsideTheirNumbers) {
  struct Case {
    const char* reader;
    std::function<std::string(const LanguageManger&, int)> read;
    std::vector<std::pair<int, std::string>> numbers;
  };
  const std::vector<Case> cases{
      {"lobby",
       [](const LanguageManger& m, int i) { return m.getLobbyText(i); },
       {{0, "invalid"},
        {1, "7.4"},
        {2, "7.5"},
        {3, "7.6"},
        {4, "8.1"},
        {5, "8.2"},
        {6, "8.3"},
        {7, "8.4"},
        {8, "8.5"},
        {9, "8.6"},
        {10, "invalid"}}},
      {"login error",
       [](const LanguageManger& m, int i) { return m.getLoginError(i); },
       {{0, "9.2"}, {1, "11.3"}, {2, "11.4"}, {3, "11.5"}, {4, "11.6"}, {5, "12.1"}, {7, "9.2"}}},
      {"book",
       [](const LanguageManger& m, int i) { return m.getBookText(i); },
       {{0, "9.2"}, {1, "12.2"}, {2, "12.3"}, {3, "12.4"}, {4, "9.2"}}},
      {"rank",
       [](const LanguageManger& m, int i) { return m.getRankText(i); },
       {{0, "9.2"}, {1, "9.2"}, {2, "9.3"}, {3, "9.4"}, {4, "9.2"}}},
      {"setting",
       [](const LanguageManger& m, int i) { return m.getSettingText(i); },
       {{-1, "9.2"}, {1, "9.5"}, {2, "9.6"}, {3, "10.1"}, {4, "9.2"}}},
  };
  for (const Case& c : cases)
    for (const auto& [number, expected] : c.numbers)
      EXPECT_EQ(c.read(*language, number), expected) << c.reader << " " << number;
}

// Message k is in row 13 + k / 6, column k % 6 + 1. For 20 that is row 16, column 3. The log
// receives the first cell of that row, 16.1, not the text shown.
TEST_F(LanguageCellsTest, TutorialMessagesRunSixToARowFromRow13) {
  const std::vector<std::tuple<int, std::string, std::string>> cases{
      {0, "13.1", "13.1"}, {5, "13.6", "13.1"}, {6, "14.1", "14.1"}, {20, "16.3", "16.1"}, {35, "18.6", "18.1"}};
  GameObject& box = engine.scene().createGameObject("TutorialText");
  Text& label = box.addComponent<Text>();
  for (const auto& [message, cell, logged] : cases) {
    log::LogCapture logs;
    language->setTutorialText(box, message);
    EXPECT_EQ(label.text(), cell) << message;
    EXPECT_TRUE(logs.contains(logged)) << message;
  }
}

// Message 36 works out to cell 19.1, one row past the last, 18. The error must name the table, its
// row count and the cell.
TEST_F(LanguageCellsTest, ACellPastTheTableIsABrokenAsset) {
  GameObject& box = engine.scene().createGameObject("TutorialText");
  box.addComponent<Text>().setText("-");
  try {
    language->setTutorialText(box, 36);  // row 19 of 19 rows
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("\"OtherItems/Cells\" (19 rows) has no cell 19.1"), std::string::npos)
        << e.what();
  }
  // The lookup fails before anything is written, so the label still has its old text.
  EXPECT_EQ(box.getComponent<Text>()->text(), "-");
}

// No table is loaded here; each test has to call setLanguage before it reads texts.
struct LanguageTablesTest : ::testing::Test, LanguageFixture {
  LanguageTablesTest() : LanguageFixture(TF_ASSET_DIR) {}
};

// Every text the game asks for, through each way of asking, after the in-hunt menu's.
std::vector<std::string> everyText(LanguageFixture& f) {
  LanguageManger& m = *f.language;
  // These labels are only read, so the caller must have set them and switched the language
  // beforehand.
  std::vector<std::string> out = LanguageFixture::texts(m.ingameText);
  const Labels home = f.labels(10), hunt = f.labels(3), page1 = f.labels(5), page2 = f.labels(5), page3 = f.labels(5),
               craft = f.labels(1), headers = f.labels(10), lobby = f.labels(7), login = f.labels(10);
  m.updateHomeMenu(home);
  m.updateHuntMenu(hunt);
  m.updateskillMenu(page1, page2, page3);
  m.updateCraftMenu(craft);
  m.updateHeaders(headers);
  m.setLobby(lobby);
  m.setLoginMenu(login);
  // A label still at "-" was never written; it is turned into an empty string so that the caller's
  // check for empty texts catches it.
  for (const Labels* l : {&home, &hunt, &page1, &page2, &page3, &craft, &headers, &lobby, &login})
    for (const std::string& t : LanguageFixture::texts(*l)) out.push_back(t == "-" ? "" : t);
  for (int i = 1; i <= 9; ++i) out.push_back(m.getLobbyText(i));
  for (int i = 0; i <= 6; ++i) out.push_back(m.getLoginError(i));
  for (int i = 1; i <= 3; ++i) {
    out.push_back(m.getBookText(i));
    out.push_back(m.getRankText(i));
    out.push_back(m.getSettingText(i));
  }
  GameObject& box = f.engine.scene().createGameObject("TutorialText");
  Text& tutorial = box.addComponent<Text>();
  // Messages 0 to 35 fill rows 13 to 18, six to a row.
  for (int k = 0; k < 36; ++k) {
    m.setTutorialText(box, k);
    out.push_back(tutorial.text());
  }
  return out;
}

TEST_F(LanguageTablesTest, EachLanguageHasEveryTextTheGameAsksFor) {
  // Set before the first switch, because setLanguage itself rewrites the in-hunt labels.
  language->ingameText = labels(6);
  std::set<std::string> firstCells;
  for (int index = 1; index <= 4; ++index) {
    language->setLanguage(index);
    // More rows are allowed, but the last tutorial message needs row 18.
    EXPECT_GE(language->languge.size(), 19u) << index;
    firstCells.insert(language->languge.at(0).Ingame1);
    const std::vector<std::string> texts = everyText(*this);
    // The number reported follows everyText's order: 0 to 5 are the in-hunt menu, 6 to 61 the
    // other screens' labels, 62 to 86 the numbered texts, and 87 to 122 the tutorial messages.
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_FALSE(texts[i].empty()) << "language " << index << " text " << i;
  }
  EXPECT_EQ(firstCells.size(), 4u);  // four tables, not one read four times
}

TEST_F(LanguageTablesTest, AnIndexWithNoLanguageKeepsTheLoadedTexts) {
  const Labels menu = labels(6);
  language->ingameText = menu;
  language->setLanguage(4);
  const std::vector<std::string> japanese = texts(menu);
  ASSERT_NE(japanese[0], "-");
  language->setLanguage(1);
  const std::vector<std::string> english = texts(menu);
  // If the two languages read alike, the loop below could not tell keeping the loaded table from
  // falling back to language 1.
  ASSERT_NE(english, japanese);
  // The valid indexes are 1 to 4, so these lie just above, just below and under zero.
  for (int index : {5, 0, -1}) {
    language->setLanguage(4);
    // Wiped so that a match means the labels were written again, not merely left alone.
    for (const Ref<Text>& t : menu) t->setText("-");
    language->setLanguage(index);
    EXPECT_EQ(texts(menu), japanese) << index;  // written again, from the same table
  }
}

}  // namespace
}  // namespace tf
