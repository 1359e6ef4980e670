// The script compiler, writer and decompiler of tvtool: round trips through the engine's
// own decoder, blank runs, the launch word, and the error line of malformed sources.
#include "tools/tvtool/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/mazovia.h"
#include "tvtutor/engine/script_format.h"

namespace {

using tvtool::Diag;
using tvtool::ScriptFile;

ScriptFile Compile(std::string_view source, Diag& diag) {
  ScriptFile s;
  tvtool::CompileScriptSource(source, diag, s);
  return s;
}

// The course's scripts and the frozen copy of the end-to-end tests, whose sample lesson
// uses every command.
std::vector<std::string> ContentScripts() {
  std::vector<std::string> out;
  for (const char* dir : {TVT_SOURCE_DIR "/content/scripts", TVT_TEST_DATA "/content"})
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".dats" || e.path().extension() == ".tsts")
        out.push_back(e.path().string());
  return out;
}

// Every sample compiles, the program's decoder reads back the same lines and pages, and
// its decompiled source compiles to the same bytes.
TEST(ScriptTool, ContentRoundTrips) {
  const std::vector<std::string> files = ContentScripts();
  ASSERT_GE(files.size(), 2u);
  std::set<uint8_t> used;  // the samples together use every command
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    std::string text;
    ASSERT_TRUE(tvtool::ReadTextFile(path, text));
    Diag diag(path);
    const ScriptFile script = Compile(text, diag);
    ASSERT_TRUE(diag.Ok()) << diag.First();
    const std::vector<uint8_t> bytes = tvtool::EncodeScript(script);

    engine::ScriptStore store;
    ASSERT_EQ(engine::DecodeScript(bytes, store), engine::ScriptStatus::Ok);
    std::vector<std::string> commands;
    std::map<unsigned, size_t> pages;
    for (const std::string& l : script.lines) {
      if (l[0] == '[') pages[engine::LabelPage(l)] = commands.size() + 1;
      else commands.push_back(l);
    }
    EXPECT_EQ(store.ScriptLines, commands);
    EXPECT_EQ(store.LabelCount, pages.size());
    for (auto [page, line] : pages) EXPECT_EQ(store.PageTable[page], line) << "page " << page;
    EXPECT_EQ(store.SectionTable, script.sections);

    const std::string source = tvtool::DecompileScript(script);
    Diag again("decompiled");
    const ScriptFile back = Compile(source, again);
    ASSERT_TRUE(again.Ok()) << again.First() << "\n" << source;
    EXPECT_EQ(tvtool::EncodeScript(back), bytes);
    for (const std::string& l : commands) used.insert(uint8_t(l[0]));
  }
  for (const engine::CommandInfo& c : engine::ScriptCommands) EXPECT_TRUE(used.count(c.code)) << c.name;
}

// A file no author would write: every odd thing the format allows comes back byte for byte.
TEST(ScriptTool, AnyFileDecompilesToTheSameBytes) {
  ScriptFile odd;
  odd.sections = {5, 2, 2000};
  std::string longLine = "\x02";
  for (int i = 0; i < 300; ++i) longLine += char('a' + i % 26);
  odd.lines = {
      "stray text before a label",
      "[ 12 !",
      "[0012",
      std::string("\0", 1) + "a" + std::string("\0\x32\0\x32", 4) + "b   c " ,  // runs of 50+50, literal blanks
      std::string("\0\x05", 2) + "   x" + std::string("\0", 1),    // a run, a literal run, a lone 0x00 at the end
      std::string("\0", 1) + "end" + std::string("\0\x2A", 2),   // a run at the end of the line
      std::string("\0", 1) + "\x60link\x60 ~mark~ \\ $LAUNCHWORD " + std::string(engine::LaunchWord),
      "\x03" "1,2#3",  // '#' in values
      "\x1F" " 3 ",    // RUN_PROGRAM with blanks around its text
      "\x0A" "3",      // CLEAR_PAGE, which takes no argument, holding one
      "",
      "\x4D unknown code",
      longLine,
      "\x1F",
      std::string("\x80\xFE\x92\x86\x7F\x01", 6),
      "\xFA",
      "last line",
  };
  odd.finalTerminator = false;
  const std::vector<uint8_t> bytes = tvtool::EncodeScript(odd);
  ScriptFile read;
  std::string why;
  ASSERT_TRUE(tvtool::DecodeScriptFile(bytes, read, &why)) << why;
  EXPECT_EQ(read, odd);
  const std::string source = tvtool::DecompileScript(read);
  Diag diag("decompiled");
  const ScriptFile back = Compile(source, diag);
  ASSERT_TRUE(diag.Ok()) << diag.First() << "\n" << source;
  EXPECT_EQ(back, odd) << source;
  EXPECT_EQ(tvtool::EncodeScript(back), bytes);
  EXPECT_EQ(source.find(engine::LaunchWord), std::string::npos);  // written by name
}

TEST(ScriptTool, DecodeRefusesWhatIsNoScript) {
  std::string why;
  ScriptFile s;
  std::vector<uint8_t> bytes = tvtool::EncodeScript(ScriptFile{{1, 2}, {"\xFA"}, true, {}});
  bytes[3] = 'x';
  EXPECT_FALSE(tvtool::DecodeScriptFile(bytes, s, &why));
  EXPECT_EQ(why, "not a script file: the signature differs");
  bytes = tvtool::EncodeScript(ScriptFile{{1, 2}, {}, true, {}});
  bytes.pop_back();
  EXPECT_FALSE(tvtool::DecodeScriptFile(bytes, s, &why));
  EXPECT_EQ(why, "the file ends inside its section table");
}

TEST(ScriptTool, BlankRunsInText) {
  const std::string z(1, '\0');
  struct Case {
    std::string source;
    std::string bytes;  // of the compiled line
  };
  const Case cases[] = {
      {"TEXT a  b", z + "a  b"},
      {"TEXT a   b", z + "a" + z + "\x03" "b"},
      {"TEXT      x", z + z + "\x05" "x"},
      {"TEXT a\\x20  b", z + "a   b"},  // an escaped blank breaks the run
      {"TEXT a" + std::string(105, ' ') + "b", z + "a" + z + "d" + z + "\x05" "b"},
      {"TEXT a" + std::string(102, ' ') + "b", z + "a" + z + "d  b"},
      {"PLAIN_TEXT a     b", "\x02" "a     b"},  // only TEXT has blank runs
      {"TEXT trailing   ", z + "trailing"},
      {"TEXT x\\x20", z + "x "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Diag diag("t");
    const ScriptFile s = Compile(c.source, diag);
    ASSERT_TRUE(diag.Ok()) << diag.First();
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0], c.bytes);
  }
}

TEST(ScriptTool, ArgumentsInMazoviaAndTheLaunchWord) {
  Diag diag("t");
  const ScriptFile s = Compile("TEXT Żółć\nRUN_PROGRAM PATRUN $LAUNCHWORD\nMOVE_PEN 1, 2  # a comment\n"
                               "TEXT # no comment in text\nsection 3\nline \\x05\\\\", diag);
  ASSERT_TRUE(diag.Ok()) << diag.First();
  ASSERT_EQ(s.lines.size(), 6u);
  EXPECT_EQ(s.lines[0], std::string(1, '\0') + std::string(MZ("Żółć")));
  EXPECT_EQ(s.lines[1], "\x1F" "PATRUN " + std::string(engine::LaunchWord));
  EXPECT_EQ(s.lines[2], "\x03" "1, 2");
  EXPECT_EQ(s.lines[3], std::string(1, '\0') + "# no comment in text");
  EXPECT_EQ(s.lines[4], "[3");
  EXPECT_EQ(s.sections, std::vector<uint16_t>{3});
  EXPECT_EQ(s.lines[5], "\x05\\");
  EXPECT_EQ(s.sourceLines, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ScriptTool, MalformedSources) {
  const std::string launch(engine::LaunchWord);
  struct Case {
    std::string source;
    std::string message;  // the first one
  };
  const Case cases[] = {
      {"page 1\n  FOO 3\n", "t.dats:2: unknown command 'FOO'"},
      {"page 1\n\n  text Ala\n",
       "t.dats:3: unknown command 'text' (commands are written in upper case: TEXT)"},
      {"# c\npages 1\n", "t.dats:2: unknown word 'pages' (page, section, sections, line, "
                         "open-end or a command)"},
      {"page 0\n", "t.dats:1: page wants a page number 1..1000, not '0'"},
      {"section 1001\n", "t.dats:1: section wants a page number 1..1000, not '1001'"},
      {"page x1\n", "t.dats:1: page wants a page number 1..1000, not 'x1'"},
      {"TEXT 10 €\n", "t.dats:1: '€' is not a character of the Mazovia code page"},
      {"TEXT a\xC2\xA0" "b\n", "t.dats:1: a no-break space cannot be stored: its Mazovia byte ends a line"},
      {"line \\xFF\n", "t.dats:1: \\xFF cannot be stored: that byte ends a line"},
      {"TEXT C:\\dos\n", "t.dats:1: unknown escape (write \\\\ for a backslash or \\xNN for a byte)"},
      {"TEXT \\x4\n", "t.dats:1: unknown escape (write \\\\ for a backslash or \\xNN for a byte)"},
      {"CLEAR_PAGE now\n", "t.dats:1: CLEAR_PAGE takes no argument"},
      {"TEXT " + std::string(255, 'a') + "\n", "t.dats:1: the line is 256 bytes long; a script line holds at most 255"},
      {"RUN_PROGRAM PATRUN " + launch + "\n", "t.dats:1: the launch word is written by name: $LAUNCHWORD"},
      {"section 1\nsections 1\n", "t.dats:2: the section table is given twice (sections and section lines)"},
      {"sections 1\nsection 2\n", "t.dats:2: section lines cannot be mixed with a sections line"},
      {"sections 1,,2\n", "t.dats:1: sections wants page numbers separated by commas"},
      {"open-end\n", "t.dats:1: open-end needs a last line that is not empty"},
      {"TEXT a\nopen-end\nEND_OF_PAGE\n", "t.dats:3: open-end must be the last line of the source"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Diag diag("t.dats");
    ScriptFile s;
    EXPECT_FALSE(tvtool::CompileScriptSource(c.source, diag, s));
    EXPECT_EQ(diag.First(), c.message);
  }
}

}  // namespace
