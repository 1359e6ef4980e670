// TEKSLAD run headless: keys and pointer from a script, the 80x25 screen as text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>

#include "platform/mazovia.h"
#include "tekslad/run_headless.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace tekslad::testing {
namespace {

const std::string kPolish = std::string(MZ("Zażółć gęślą jaźń"));

// The first text row of the viewer (screen row 2), without its frame and scroll bar.
std::string FirstRow(const std::string& screen) {
  std::string r = Rows(screen, 2, 3);
  return r;
}

TEST_F(Scratch, StartsWithTheFileShownAndEndsWithAltZ) {
  WriteAll(Path("TEKST.TXT"), kPolish + "\r\nDruga\tlinia\r\n");
  EXPECT_EQ(Run("shot a.txt\nkey Alt+Z\n", {"TEKST.TXT"}), 0);
  EXPECT_EQ(Shot("a.txt"),
            "  ?  Pliki  Opcje                                                               \n"
            "╔═════════════════════════════════ TEKST.TXT ══════════════════════════════════╗\n"
            "║Zażółć gęślą jaźń                                                             ▲\n"
            "║Druga        linia                                                            ■\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▒\n"
            "║                                                                              ▼\n"
            "╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►═╝\n"
            " Alt+Z Zakończenie  F10 Menu         [↑] [↓] [PgUp] [PgDn] - Przewijanie tekstu \n");
}

TEST_F(Scratch, MissingFileAndAScriptThatRunsOut) {
  // The box, then the empty desktop; the script ends while the program waits: status 3.
  EXPECT_EQ(Run("shot a.txt\nkey Enter\n", {"nie_ma.txt"}), 3);
  EXPECT_EQ(Rows(Shot("a.txt"), 8, 13),
            "░░░░░░░░░░░░░░░░░░░░╔═[■]═════════ Informacja ═════════════╗░░░░░░░░░░░░░░░░░░░░\n"
            "░░░░░░░░░░░░░░░░░░░░║                                      ║░░░░░░░░░░░░░░░░░░░░\n"
            "░░░░░░░░░░░░░░░░░░░░║         Brak pliku NIE_MA.TXT        ║░░░░░░░░░░░░░░░░░░░░\n"
            "░░░░░░░░░░░░░░░░░░░░║                                      ║░░░░░░░░░░░░░░░░░░░░\n"
            "░░░░░░░░░░░░░░░░░░░░║                                      ║░░░░░░░░░░░░░░░░░░░░\n");
  EXPECT_EQ(Shot("last.txt").find("Informacja"), std::string::npos);
}

// A FIFO or /dev/zero given as the file is refused like a missing one: the program
// neither hangs in the open nor reads for ever.
TEST_F(Scratch, FifoAndDeviceAreNoTextFiles) {
  ASSERT_EQ(::mkfifo(Path("KOLEJKA.TXT").c_str(), 0600), 0);
  for (const char* name : {"KOLEJKA.TXT", "/dev/zero"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Run("shot a.txt\nkey Enter\nkey Alt+Z\n", {name}), 0);
    EXPECT_NE(Shot("a.txt").find("Brak pliku"), std::string::npos) << Shot("a.txt");
  }
}

TEST_F(Scratch, ScreenStandardChangesTheTextButNotTheMenus) {
  WriteAll(Path("TEKST.TXT"), kPolish + "\r\n");
  EXPECT_EQ(Run("key Alt+2\ntype l\nkey Enter\nshot latin.txt\n"
                "key Alt+2\nshot again.txt\ntype n\nkey Enter\nshot normal.txt\nkey Alt+Z\n",
                {"TEKST.TXT"}),
            0);
  // Latin II bytes seen through the screen's Mazovia letters.
  EXPECT_THAT(FirstRow(Shot("latin.txt")), StartsWith("║Za╛óêą g⌐ŚlŃ ja½Σ"));
  EXPECT_NE(Rows(Shot("again.txt"), 13, 14).find("(•) Latin II"), std::string::npos);
  EXPECT_THAT(FirstRow(Shot("normal.txt")), StartsWith("║Zazolc gesla jazn "));
  EXPECT_NE(Shot("normal.txt").find("Zakończenie"), std::string::npos);
}

TEST_F(Scratch, ConfiguredLatin2Screen) {
  // RASTROW.DCF found along PATH, its last byte 6: the screen shows Latin II letters, the
  // menus are written in Latin II, Mazovia files are converted to it.
  WriteAll(Path("RASTROW.DCF"), std::string("xx\x06", 3));
  WriteAll(Path("TEKST.TXT"), kPolish + "\r\n");
  EXPECT_EQ(Run("shot a.txt\nkey Alt+2\nshot b.txt\nkey Esc\nkey Alt+Z\n", {"TEKST.TXT"}), 0);
  EXPECT_THAT(FirstRow(Shot("a.txt")), StartsWith("║Zażółć gęślą jaźń"));
  EXPECT_NE(Shot("a.txt").find("Zakończenie"), std::string::npos);
  EXPECT_NE(Rows(Shot("b.txt"), 13, 14).find("(•) Latin II"), std::string::npos);
}

TEST_F(Scratch, TabDialog) {
  WriteAll(Path("T.TXT"), "a\tb\r\n");
  EXPECT_EQ(Run("shot eight.txt\nkey Alt+T\nshot dialog.txt\ntype 2\nkey Enter\nshot two.txt\n"
                "key Alt+T\ntype p\nkey Enter\nshot kept.txt\nkey Alt+Z\n",
                {"T.TXT"}),
            0);
  EXPECT_THAT(FirstRow(Shot("eight.txt")), StartsWith("║a        b "));
  EXPECT_EQ(Rows(Shot("dialog.txt"), 5, 14),
            "│              ╔═[■]════ Interpretacja znaku tabulacji ═════════╗              ▒\n"
            "│              ║                                                ║              ▒\n"
            "│              ║   Wybierz                                      ║              ▒\n"
            "│              ║   ( ) Pozostawienie bez zmian        OK      ▄ ║              ▒\n"
            "│              ║   ( ) Wstawienie 2 spacji        ▀▀▀▀▀▀▀▀▀▀▀▀▀ ║              ▒\n"
            "│              ║   ( ) Wstawienie 3 spacji                      ║              ▒\n"
            "│              ║   ( ) Wstawienie 4 spacji        Anulowanie  ▄ ║              ▒\n"
            "│              ║   ( ) Wstawienie 5 spacji        ▀▀▀▀▀▀▀▀▀▀▀▀▀ ║              ▒\n"
            "│              ║   ( ) Wstawienie 6 spacji                      ║              ▒\n");
  EXPECT_THAT(FirstRow(Shot("two.txt")), StartsWith("║a  b "));
  EXPECT_THAT(FirstRow(Shot("kept.txt")), StartsWith("║a○b "));
}

TEST_F(Scratch, ConvertingTwiceFindsTheTarget) {
  WriteAll(Path("LIST"), kPolish + "\r\n");
  EXPECT_EQ(Run("key Alt+2\ntype l\nkey Enter\nkey F4\nshot done.txt\nkey Enter\n"
                "key F4\nshot again.txt\nkey Enter\nkey Alt+Z\n",
                {"LIST"}),
            0);
  EXPECT_EQ(ReadAll(Path("LIST.LAT")), "Za\xBE\xA2\x88\x86 g\xA9\x98l\xA5 ja\xAB\xE4\r\n");
  EXPECT_THAT(Rows(Shot("done.txt"), 8, 11),
              HasSubstr("║      Plik po konwersji: LIST.LAT     ║"));
  EXPECT_THAT(Rows(Shot("done.txt"), 8, 9), HasSubstr(" Komunikat "));
  EXPECT_EQ(Rows(Shot("again.txt"), 10, 12),
            "│                   ║  Plik wynikowy LIST.LAT istnieje.    ║                   ▒\n"
            "│                   ║  Operacja przerwana.                 ║                   ▒\n");
  EXPECT_EQ(ReadAll(Path("tones.txt")), "500 200\n");
}

TEST_F(Scratch, StatisticsAndLimits) {
  // 13001 lines: the first 13000 are held; the message follows the window.
  std::string big;
  for (int i = 1; i <= 13001; ++i) big += "linia " + std::to_string(i) + "\r\n";
  big += std::string(300, 'x') + "\r\n";
  WriteAll(Path("DUZY.TXT"), big);
  EXPECT_EQ(Run("shot msg.txt\nkey Enter\nkey Ctrl+PgDn\nshot end.txt\nkey F5\nshot stat.txt\n"
                "key Esc\nkey Alt+Z\n",
                {"DUZY.TXT"}),
            0);
  EXPECT_NE(Shot("msg.txt").find("Zbyt wiele linii w pliku."), std::string::npos);
  EXPECT_NE(Shot("msg.txt").find("DUZY.TXT"), std::string::npos);  // the window is behind
  EXPECT_THAT(Rows(Shot("end.txt"), 22, 23), StartsWith("║linia 13000"));
  EXPECT_EQ(Rows(Shot("stat.txt"), 9, 13),
            "│linia 12987        ║   Liczba linii w pliku    : 13002    ║                   ▒\n"
            "│linia 12988        ║   Liczba linii wczytanych : 13000    ║                   ▒\n"
            "│linia 12989        ║   Minimalny rozmiar lini  : 7        ║                   ▒\n"
            "│linia 12990        ║   Maksymalny rozmiar lini : 255      ║                   ▒\n");
}

TEST_F(Scratch, OpeningFilesWithTheDialog) {
  WriteAll(Path("A.TXT"), "pierwszy\r\n");
  WriteAll(Path("B.TXT"), "drugi\r\n");
  // F2 and Esc keep the window; F2, a name and Enter open it; a missing name keeps the
  // old window with its title but blank rows.
  EXPECT_EQ(Run("key F2\nkey Esc\nshot kept.txt\nkey F2\ntype B.TXT\nkey Enter\nshot b.txt\n"
                "key F2\ntype C.TXT\nkey Enter\nshot missing.txt\nkey Enter\nshot blank.txt\n"
                "key Alt+Z\n",
                {"A.TXT"}),
            0);
  EXPECT_THAT(FirstRow(Shot("kept.txt")), StartsWith("║pierwszy "));
  // The dialog returns the full path, which becomes the title.
  EXPECT_THAT(Rows(Shot("b.txt"), 1, 2), HasSubstr(" /TMP/TEKSLAD_"));
  EXPECT_THAT(FirstRow(Shot("b.txt")), StartsWith("║drugi "));
  EXPECT_NE(Shot("missing.txt").find("Brak pliku"), std::string::npos);
  EXPECT_THAT(FirstRow(Shot("blank.txt")), StartsWith("║" + std::string(78, ' ')));
  EXPECT_NE(Rows(Shot("blank.txt"), 1, 2).find("B.TXT"), std::string::npos);
}

TEST_F(Scratch, PointerOnTheMenuAndTheScrollBar) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "wiersz " + std::to_string(i) + "\r\n";
  WriteAll(Path("W.TXT"), text);
  // The down arrow of the vertical bar (79, 22) moves one line; "Pliki" then its
  // "Statystyka..." row opens the statistics.
  EXPECT_EQ(Run("click 79 22\nclick 79 22\nshot scrolled.txt\nclick 6 0\nclick 8 6\n"
                "shot stat.txt\nkey Esc\nkey Alt+Z\n",
                {"W.TXT"}),
            0);
  EXPECT_THAT(FirstRow(Shot("scrolled.txt")), StartsWith("║wiersz 3"));
  EXPECT_NE(Shot("stat.txt").find("Statystyka"), std::string::npos);
}

TEST_F(Scratch, InformationBox) {
  EXPECT_EQ(Run("key F10\nkey Down\nkey Down\nkey Enter\nshot info.txt\nkey Enter\n"
                "key Alt+Z\n"),
            0);
  EXPECT_EQ(Rows(Shot("info.txt"), 4, 20),
            "░░░░░░░░░░╔═[■]═══════════════════ Informacje ═══════════════════════╗░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║     Program przeznaczony jest do prezentacji plików      ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║     tekstowych  o  dowolnych standardach  kodowania      ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║     polskich znaków diakrytycznych  (osobno w pliku      ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║     i na ekranie monitora)  oraz do przekodowywania      ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║     plików tekstowych z danego  standardu  na inny.      ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                                                          ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                           OK     ▄                       ║░░░░░░░░░░\n"
            "░░░░░░░░░░║                        ▀▀▀▀▀▀▀▀▀▀▀                       ║░░░░░░░░░░\n"
            "░░░░░░░░░░╚══════════════════════════════════════════════════════════╝░░░░░░░░░░\n");
}

// A target on a full device: the short write is reported and the partial file stays.
TEST_F(Scratch, DiskFull) {
  std::string small = Path("small");
  mkdir(small.c_str(), 0755);
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  std::string big;
  while (big.size() < 200000) big += kPolish + "\r\n";
  WriteAll(small + "/DUZY.TXT", big.substr(0, 50000));  // fits; its copy will not
  int status = Run("key F4\nshot full.txt\nkey Enter\nshot after.txt\nkey Enter\nkey Alt+Z\n",
                   {"small/DUZY.TXT"});
  struct stat st{};
  bool partial = ::stat((small + "/DUZY.MAZ").c_str(), &st) == 0 && st.st_size < 50000;
  umount2(small.c_str(), MNT_DETACH);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(partial);
  EXPECT_NE(Shot("full.txt").find("Brak miejsca na dysku."), std::string::npos);
  EXPECT_NE(Shot("full.txt").find("Plik wynikowy niekompletny!"), std::string::npos);
  EXPECT_NE(Shot("after.txt").find("Plik po konwersji: SMALL/DUZY.MAZ"), std::string::npos);
  EXPECT_EQ(ReadAll(Path("tones.txt")), "500 200\n");
}

}  // namespace
}  // namespace tekslad::testing

namespace tekslad::testing {
namespace {

TEST_F(Scratch, AltRRecognisesTheFileStandardAndOffersIt) {
  // "Zażółć gęślą jaźń" and more in ISO 8859-2, shown at first through Mazovia.
  WriteAll(Path("ISO.TXT"), "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1. \xAC"
                            "r\xF3" "d\xB3o sygna\xB3u telewizyjnego\r\n");
  WriteAll(Path("ASCII.TXT"), "plain\r\n");
  EXPECT_EQ(Run("key Alt+R\nshot ask.txt\nkey Enter\nshot taken.txt\nkey Alt+1\nshot dialog.txt\n"
                "key Esc\nkey Alt+R\nshot again.txt\nkey Enter\nkey F2\ntype ASCII.TXT\nkey Enter\n"
                "key Alt+R\nshot ascii.txt\nkey Enter\nkey Alt+Z\n",
                {"ISO.TXT"}),
            0);
  std::string ask = Shot("ask.txt");
  EXPECT_NE(ask.find("Standard w pliku: ISO Latin II"), std::string::npos) << ask;
  EXPECT_NE(ask.find("Pewność rozpoznania: 100 %"), std::string::npos) << ask;
  EXPECT_NE(ask.find("Przyjąć go jako standard w pliku?"), std::string::npos) << ask;
  EXPECT_THAT(FirstRow(Shot("taken.txt")), StartsWith("║Zażółć gęślą jaźń. Źródło sygnału"));
  EXPECT_NE(Rows(Shot("dialog.txt"), 12, 13).find("(•) ISO Latin II"), std::string::npos)
      << Shot("dialog.txt");
  EXPECT_NE(Shot("again.txt").find("Ten standard jest już wybrany."), std::string::npos);
  EXPECT_NE(Shot("ascii.txt").find("Plik nie zawiera polskich liter"), std::string::npos)
      << Shot("ascii.txt");
}

}  // namespace
}  // namespace tekslad::testing
