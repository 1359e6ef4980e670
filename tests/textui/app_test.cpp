// The application frame: menu bar, submenus, keys that work with the menu closed, the
// status line and the disk-error line.
#include <gtest/gtest.h>

#include "fake_backend.h"

namespace textui::testing {
namespace {

// Records the commands that reach the program's dispatch.
struct Recorder : App {
  Recorder()
      : App({MenuItem{"~?~", "", 0, 0, {MenuItem{"~O~ programie...", "", 0, 105, {}}}},
             MenuItem{"~P~liki", "", 0, 0,
                      {MenuItem{"~O~dczyt pliku...", "F2", key::F2, 102, {}}, MenuItem{},
                       MenuItem{"~K~onwersja pliku", "F4", key::F4, 103, {}}}},
             MenuItem{"~O~pcje", "", 0, 0,
                      {MenuItem{"~S~tandard", "", 0, 0,
                                {MenuItem{"W ~p~liku", "Alt+1", key::Alt1, 109, {}},
                                 MenuItem{"Na ~e~kranie", "Alt+2", key::Alt2, 110, {}}}}}}},
            {{"~Alt+Z~ Koniec", key::AltZ, cm::Quit}, {"~F10~ Menu", key::F10, cm::Menu}},
            " [\x18] [\x19] hint") {}
  void HandleCommand(uint16_t c) override {
    if (c != cm::Quit && c != cm::Menu) got.push_back(c);
    App::HandleCommand(c);
  }
  std::vector<uint16_t> got;
};

TEST_F(UiTest, MenuCommandsByKeysAndPointer) {
  struct Case {
    const char* name;
    std::function<void(FakeBackend&)> input;
    uint16_t want;
  } cases[] = {
      {"shortcut with the menu closed", [](FakeBackend& f) { f.Key(key::F4); }, 103},
      {"submenu shortcut", [](FakeBackend& f) { f.Key(key::Alt2); }, 110},
      {"F10, Right, Down, Enter",
       [](FakeBackend& f) {
         f.Key(key::F10);
         f.Key(key::Right);
         f.Key(key::Down);
         f.Key(key::Enter);
       },
       102},
      {"Down skips the separator",
       [](FakeBackend& f) {
         f.Key(platform::AltLetterCode('p'));
         f.Key(key::Down);
         f.Key(key::Enter);
       },
       103},
      {"Alt letter, then the item's letter into the submenu",
       [](FakeBackend& f) {
         f.Key(platform::AltLetterCode('o'));
         f.Key('s');
         f.Key('e');
       },
       110},
      {"pointer on the bar and on an item",
       [](FakeBackend& f) {
         f.Click(6, 0);  // "Pliki": columns 4..10
         f.Click(6, 4);  // its third row: "Konwersja pliku"
       },
       103},
      {"status line", [](FakeBackend& f) { f.Click(25, 24); f.Key(key::Esc); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder app;
    c.input(fake);
    fake.Key(key::AltZ);
    app.Run();
    EXPECT_EQ(app.got, c.want ? std::vector<uint16_t>{c.want} : std::vector<uint16_t>{});
    EXPECT_TRUE(fake.events.empty());
  }
}

TEST_F(UiTest, DroppedSubmenuAndStatusLineAsDrawn) {
  Recorder app;
  fake.Key(platform::AltLetterCode('o'));
  fake.Key(key::Enter);  // opens the submenu
  fake.Key(key::Esc);
  fake.Key(key::Esc);
  fake.Key(key::AltZ);
  app.Run();
  const Grid& g = fake.frames[2];
  EXPECT_EQ(GridText(g, fake.charset(), Rect{10, 0, 46, 7}),
            "  Opcje                             \n"
            "░┌────────────┐░░░░░░░░░░░░░░░░░░░░░\n"
            "░│ Standard ► │░░░░░░░░░░░░░░░░░░░░░\n"
            "░└──────────┌───────────────────┐░░░\n"
            "░░░░░░░░░░░░│ W pliku     Alt+1 │░░░\n"
            "░░░░░░░░░░░░│ Na ekranie  Alt+2 │░░░\n"
            "░░░░░░░░░░░░└───────────────────┘░░░\n");
  // n normal, h hot letter, s selected, d desktop, x cast shadow
  EXPECT_EQ(Attrs(g, Rect{0, 0, 36, 3},
                  {{'n', 0x70}, {'h', 0x7F}, {'s', 0x3E}, {'d', 0x71}, {'x', 0x08}}),
            "nnhnnhnnnnnsssssssnnnnnnnnnnnnnnnnnn\n"
            "dddddddddddnnnnnnnnnnnnnnddddddddddd\n"
            "dddddddddddnssssssssssssnxxddddddddd\n");
  EXPECT_EQ(GridText(g, fake.charset(), Rect{0, 24, 80, 25}),
            " Alt+Z Koniec  F10 Menu              [↑] [↓] hint                               \n");
  EXPECT_EQ(Attrs(g, Rect{0, 24, 40, 25}, {{'n', 0x70}, {'h', 0x7F}, {'c', 0x3E}}),
            "nhhhhhnnnnnnnnnhhhnnnnnnnnnnnnnnnnnncccc\n");
}

TEST_F(UiTest, DiskErrorLineRetriesOnEnterAndGivesUpOnEsc) {
  for (bool retry : {true, false}) {
    Recorder app;
    fake.Key('x');  // ignored: only Enter and Esc answer
    fake.Key(retry ? key::Enter : key::Esc);
    EXPECT_EQ(DiskErrorLine("Wadliwy odczyt z dysku C"), retry);
    const Grid& g = fake.frames.front();
    EXPECT_EQ(GridText(g, fake.charset(), Rect{0, 24, 80, 25}),
              " Wadliwy odczyt z dysku C                           Enter Próba  Esc Rezygnacja \n");
    EXPECT_EQ(Attrs(g, Rect{52, 24, 80, 25}, {{'w', 0x4F}, {'y', 0x4E}}),
              "yyyyywwwwwwwwyyywwwwwwwwwwww\n");
  }
}

}  // namespace
}  // namespace textui::testing
