// Widgets by events and by the cells they draw.
#include <gtest/gtest.h>

#include "fake_backend.h"
#include "platform/mazovia.h"
#include "textui/views.h"

namespace textui::testing {
namespace {

// An application without menus, enough to run dialogs modally.
struct Bare : App {
  Bare() : App({}, {}, "") {}
};

TEST(FormatText, BreaksCentresAndWraps) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::pair<std::string, bool>> lines;
  } cases[] = {
      {"jeden\rdwa", 20, {{"jeden", false}, {"dwa", false}}},
      {"jeden\r\ndwa", 20, {{"jeden", false}, {"dwa", false}}},   // LF after CR skipped
      {"\x03" "srodek\rlewo", 20, {{"srodek", true}, {"lewo", false}}},
      {"\rpo pustej", 20, {{"", false}, {"po pustej", false}}},
      {"ala ma kota i psa", 10, {{"ala ma", false}, {"kota i psa", false}}},
      {"abcdefghijkl", 5, {{"abcde", false}, {"fghij", false}, {"kl", false}}},
      {"a  b", 10, {{"a  b", false}}},                            // inner blanks kept
      // A long path breaks after a '/', never inside a name.
      {"\x03" "Plik: /HOME/UCZEN/DOKUMENTY/TEKST.LAT", 16,
       {{"Plik:", true}, {"/HOME/UCZEN/", true}, {"DOKUMENTY/", true}, {"TEKST.LAT", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = FormatText(c.text, c.width);
    ASSERT_EQ(got.size(), c.lines.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.lines[i].first);
      EXPECT_EQ(got[i].centred, c.lines[i].second);
    }
  }
}

TEST_F(UiTest, MessageBoxIsCentredWithItsTextAndButton) {
  Bare app;
  fake.Key(key::Enter);
  EXPECT_EQ(MessageBox("\x03" "Brak pliku X.TXT", BoxKind::Information, kOK), cm::OK);
  const Grid& g = fake.frames.front();
  EXPECT_EQ(GridText(g, fake.charset(), Rect{20, 8, 62, 18}),
            "╔═[■]═════════ Informacja ═════════════╗░░\n"
            "║                                      ║░░\n"
            "║           Brak pliku X.TXT           ║░░\n"
            "║                                      ║░░\n"
            "║                                      ║░░\n"
            "║                                      ║░░\n"
            "║                 OK    ▄              ║░░\n"
            "║               ▀▀▀▀▀▀▀▀▀              ║░░\n"
            "╚══════════════════════════════════════╝░░\n"
            "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n");
  // f frame and desktop, t text and button shadow, b the focused button, x cast shadow
  EXPECT_EQ(Attrs(g, Rect{20, 13, 62, 18}, {{'f', 0x71}, {'t', 0x70}, {'b', 0x5F}, {'x', 0x08}}),
            "fttttttttttttttttttttttttttttttttttttttfxx\n"
            "fttttttttttttttbbbbbbbbbtttttttttttttttfxx\n"
            "fttttttttttttttttttttttttttttttttttttttfxx\n"
            "ffffffffffffffffffffffffffffffffffffffffxx\n"
            "ffxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n");
}

TEST_F(UiTest, RadioButtonsFollowKeysHotLettersAndPointer) {
  Bare app;
  const std::vector<std::string> items = {"~M~azovia", "C~S~K", "~C~yfromat", "~D~HN",
                                          "~L~atin II", "~I~.E.A.", "L~o~gic"};
  struct Case {
    const char* name;
    std::vector<uint16_t> keys;
    int want;
  } cases[] = {
      {"down", {key::Down, key::Down}, 2},
      {"up wraps", {key::Up}, 6},
      {"right is the next column", {key::Right}, 5},
      {"right past the end stays", {key::Right, key::Right}, 5},
      {"left back", {key::Right, key::Left}, 0},
      {"plain hot letter", {'o'}, 6},
      {"Alt hot letter", {platform::AltLetterCode('l')}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog d(Rect{0, 0, 40, 10}, "t");
    auto* r = d.Add<RadioButtons>(Rect{2, 2, 36, 7}, items);
    d.Add<Button>(Rect{2, 8, 12, 10}, "O~K~", cm::OK, true);
    for (uint16_t k : c.keys) fake.Key(k);
    fake.Key(key::Enter);
    EXPECT_EQ(app.Exec(d), cm::OK);
    EXPECT_EQ(r->value, c.want);
  }
  // A click on the second column's first row, then the cursor sits in its marker.
  Dialog d(Rect{0, 0, 40, 10}, "t");
  auto* r = d.Add<RadioButtons>(Rect{2, 2, 36, 7}, items);
  d.Centre();
  int ox = d.bounds.ax + 2, oy = d.bounds.ay + 1 + 2;  // desktop starts on row 1
  fake.Click(ox + 16, oy);
  fake.Key(key::Esc);
  EXPECT_EQ(app.Exec(d), cm::Cancel);
  EXPECT_EQ(r->value, 5);
  EXPECT_EQ(GridText(fake.Last(), fake.charset(), Rect{ox, oy, ox + 30, oy + 2}),
            " ( ) Mazovia   (•) I.E.A.     \n"
            " ( ) CSK       ( ) Logic      \n");
  EXPECT_EQ(fake.cursorX, ox + 16);
}

TEST_F(UiTest, InputLineEditsScrollsAndKeepsItsLimit) {
  Bare app;
  Dialog d(Rect{0, 0, 30, 6}, "t");
  auto* in = d.Add<InputLine>(Rect{2, 2, 12, 3}, 12);
  in->SetText("*.*");
  // The first typed key replaces the preset text; Home, Delete and Left edit in place.
  fake.Type("abcdefghijklmnop");  // 16 typed, 12 kept
  fake.Key(key::Home);
  fake.Key(key::Delete);
  fake.Key(key::End);
  fake.Key(key::Backspace);
  fake.Key(key::Esc);
  app.Exec(d);
  EXPECT_EQ(in->text, "bcdefghijk");
  int ox = d.bounds.ax + 2, oy = d.bounds.ay + 1 + 2;
  // The frame before the Esc: 8 cells for text and cursor, the start scrolled off.
  const Grid& g = fake.frames[fake.frames.size() - 1];
  EXPECT_EQ(GridText(g, fake.charset(), Rect{ox, oy, ox + 10, oy + 1}), "◄efghijk  \n");
}

TEST_F(UiTest, ScrollBarKeysAndPointer) {
  Bare app;
  Window w(Rect{0, 0, 20, 12}, "", pal::BlueWindow, 0);
  auto* v = w.StandardScrollBar(true, 11, 12);  // rows 1..10 of the window: 10 cells
  v->keyboard = true;
  v->SetRange(0, 100, 9);
  struct Case {
    uint16_t key;
    int from, want;
  } keys[] = {{key::Down, 0, 1},  {key::Up, 0, 0},       {key::PgDn, 5, 14},
              {key::PgUp, 5, 0},  {key::CtrlPgDn, 3, 100}, {key::CtrlPgUp, 50, 0},
              {key::PgDn, 95, 100}};
  for (auto k : keys) {
    v->value = k.from;
    EXPECT_TRUE(v->OnHotKey(k.key));
    EXPECT_EQ(v->value, k.want) << std::hex << k.key;
  }
  EXPECT_FALSE(v->OnHotKey(key::Left));  // the horizontal bar's key

  // Pointer (window at screen row 0 here): arrows step, the track pages, the thumb drags.
  v->value = 0;
  auto press = [&](int y) {
    Event e;
    e.kind = EvKind::MouseDown;
    e.x = 19;
    e.y = y;
    e.buttons = 1;
    v->OnEvent(e);
  };
  press(10);
  EXPECT_EQ(v->value, 1);
  press(8);
  EXPECT_EQ(v->value, 10);
  press(1);
  EXPECT_EQ(v->value, 9);
  v->value = 0;
  press(2);  // the thumb at the top of the track
  Event drag;
  drag.kind = EvKind::MouseMove;
  drag.x = 19;
  drag.y = 9;
  v->OnEvent(drag);
  EXPECT_EQ(v->value, 100);
  drag.kind = EvKind::MouseUp;
  v->OnEvent(drag);
  EXPECT_EQ(Captured(), nullptr);
}

TEST_F(UiTest, ListBoxMovesThroughColumnsAndChooses) {
  ScrollBar bar(Rect{0, 0, 20, 1}, 35, 36);
  ListBox l(Rect{0, 0, 20, 3}, 2, &bar);
  std::vector<std::string> items;
  for (int i = 0; i < 10; ++i) items.push_back("f" + std::to_string(i));
  l.SetItems(items);
  int chosen = -1;
  l.onChoose = [&](int i) { chosen = i; };
  auto key = [&](uint16_t k) {
    Event e;
    e.kind = EvKind::Key;
    e.key = k;
    l.OnEvent(e);
    return l.focused;
  };
  EXPECT_EQ(key(key::Right), 3);
  EXPECT_EQ(key(key::Right), 6);
  EXPECT_EQ(l.top, 3);  // scrolled by a whole column
  EXPECT_EQ(key(key::End), 9);
  EXPECT_EQ(key(key::Left), 6);
  EXPECT_EQ(key(key::Home), 0);
  EXPECT_EQ(l.top, 0);
  key(key::Down);
  key(key::Enter);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(bar.value, 1);
}

TEST_F(UiTest, EnterPressesTheFocusedButtonElseTheDefault) {
  Bare app;
  for (bool tabToSecond : {false, true}) {
    Dialog d(Rect{0, 0, 40, 8}, "t");
    d.Add<InputLine>(Rect{2, 2, 20, 3}, 10);
    d.Add<Button>(Rect{2, 4, 12, 6}, "O~K~", cm::OK, true);
    d.Add<Button>(Rect{14, 4, 24, 6}, "Anuluj", cm::Cancel, false);
    if (tabToSecond) {
      fake.Key(key::Tab);
      fake.Key(key::Tab);
    }
    fake.Key(key::Enter);
    EXPECT_EQ(app.Exec(d), tabToSecond ? cm::Cancel : cm::OK);
  }
}

TEST_F(UiTest, HistoryOffersEarlierEntries) {
  Bare app;
  HistoryAdd(7, "pierwszy");
  HistoryAdd(7, "drugi");
  HistoryAdd(7, "pierwszy");  // moves to the front, no duplicate
  ASSERT_EQ(HistoryList(7), (std::vector<std::string>{"pierwszy", "drugi"}));
  Dialog d(Rect{0, 0, 40, 8}, "t");
  auto* in = d.Add<InputLine>(Rect{2, 2, 20, 3}, 20);
  d.Add<History>(Rect{20, 2, 23, 3}, in, 7);
  fake.Key(key::Down);   // opens the list under the line
  fake.Key(key::Down);
  fake.Key(key::Enter);  // takes "drugi"
  fake.Key(key::Esc);
  app.Exec(d);
  EXPECT_EQ(in->text, "drugi");
}

// A list of one entry fits its popup: no scroll bar, no stray arrow beside the entry.
TEST_F(UiTest, HistoryOfOneEntryHasNoStrayArrow) {
  Bare app;
  HistoryAdd(8, "jedyny");
  Dialog d(Rect{0, 0, 40, 8}, "t");
  auto* in = d.Add<InputLine>(Rect{2, 2, 20, 3}, 20);
  d.Add<History>(Rect{20, 2, 23, 3}, in, 8);
  fake.Key(key::Down);  // opens the list
  fake.Key(key::Esc);   // closes it
  fake.Key(key::Esc);
  app.Exec(d);
  bool shown = false;
  for (const Grid& g : fake.frames) {
    const std::string text = GridText(g, TheBackend().charset());
    if (text.find("jedyny") == std::string::npos) continue;
    shown = true;
    EXPECT_EQ(text.find("►"), std::string::npos) << text;
    EXPECT_EQ(text.find("◄"), std::string::npos) << text;
  }
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace textui::testing
