// Icon file and 16-colour images: the sources under content/ read back exactly, the bit
// orders of icons and saved images, and the errors of malformed art.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tools/tvtool/grs.h"
#include "tools/tvtool/image.h"

namespace tvtool {
namespace {

const std::string kIcons = std::string(TVT_SOURCE_DIR) + "/content/icons";

std::filesystem::path TempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("tvtool_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(Grs, ContentSourcesRoundTrip) {
  GrsContent content;
  std::vector<std::string> errors;
  ASSERT_TRUE(ReadGrsSources(kIcons, content, errors)) << errors.front();
  ASSERT_EQ(content.icons.size(), 18u);
  std::vector<uint8_t> file = EncodeGrs(content);
  EXPECT_EQ(file.size(), 56u + 18 * 128 + 666);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 56), std::string(kGrsSignature));

  GrsContent back;
  std::string why;
  ASSERT_TRUE(DecodeGrs(file, back, &why)) << why;
  EXPECT_EQ(back.icons, content.icons);
  EXPECT_EQ(back.info, content.info);

  // dump -> build gives the same bytes.
  auto dir = TempDir("grs");
  ASSERT_TRUE(WriteGrsSources(back, dir.string(), &why)) << why;
  GrsContent again;
  ASSERT_TRUE(ReadGrsSources(dir.string(), again, errors));
  EXPECT_EQ(EncodeGrs(again), file);
  std::filesystem::remove_all(dir);

  // The title-screen icons are drawn; the arrows keep to the top-left 12x8.
  for (int n : {4, 5, 6, 7, 9, 10, 18})
    EXPECT_NE(content.icons[n - 1], IconBits{}) << n;
  for (int n : {9, 10})
    for (int row = 0; row < 32; ++row)
      for (int col = 0; col < 32; ++col)
        if (IconPixel(content.icons[n - 1], col, row)) {
          EXPECT_LT(col, 12) << n;
          EXPECT_LT(row, 9) << n;
        }
}

TEST(Grs, SourceFolderNames) {
  auto dir = TempDir("names");
  ASSERT_TRUE(WriteTextFile((dir / "4-emblem.txt").string(), ""));
  GrsContent content;
  std::vector<std::string> errors;
  EXPECT_FALSE(ReadGrsSources(dir.string(), content, errors));
  ASSERT_EQ(errors.size(), 2u);
  std::sort(errors.begin(), errors.end());
  EXPECT_EQ(errors[0], (dir / "4-emblem.txt").string() +
                           ": not an icon source name (NN-name.txt or info.txt)");
  EXPECT_EQ(errors[1], dir.string() + ": info.txt (InfoPicture) is missing");
  std::filesystem::remove_all(dir);
}

TEST(Grs, IconBitOrder) {
  std::string art(32 * 33, '.');
  for (int r = 0; r < 32; ++r) art[r * 33 + 32] = '\n';
  art[0] = '#';               // column 1, row 1: bit 0 of byte 0
  art[9] = '#';               // column 10: bit 1 of byte 1
  art[31 * 33 + 31] = '#';    // column 32, row 32: bit 7 of byte 127
  Diag diag("x.txt");
  IconBits icon;
  ASSERT_TRUE(ParseIconArt(art, diag, icon));
  IconBits want{};
  want[0] = 0x01;
  want[1] = 0x02;
  want[127] = 0x80;
  EXPECT_EQ(icon, want);
  EXPECT_EQ(FormatIconArt(icon, ""), art);
}

TEST(Grs, MalformedArt) {
  std::string row(32, '.');
  std::string icon;
  for (int r = 0; r < 32; ++r) icon += row + "\n";
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"short row", "; c\n" + row.substr(1) + "\n", "a.txt:2: an icon row has 32 characters, not 31"},
      {"stray character", row + "\n" + row.substr(0, 5) + "x" + row.substr(6) + "\n",
       "a.txt:2: column 6: 'x' is neither '#' nor '.'"},
      {"31 rows", icon.substr(33), "a.txt:31: an icon has 32 rows, not 31"},
      {"33 rows", icon + row + "\n", "a.txt:33: more than 32 rows of icon art"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diag diag("a.txt");
    IconBits bits;
    EXPECT_FALSE(ParseIconArt(c.text, diag, bits));
    EXPECT_EQ(diag.First(), c.error);
  }
  Diag diag("info.txt");
  Image16 image;
  std::string pic;
  for (int r = 0; r < 33; ++r) pic += std::string(33, r == 5 ? 'G' : '9') + "\n";
  EXPECT_FALSE(ParseColourArt(pic, 33, 33, diag, image));
  EXPECT_EQ(diag.First(), "info.txt:6: column 1: 'G' is not a colour 0..F");
}

TEST(Grs, DecodeRejectsForeignFiles) {
  GrsContent content;
  content.icons.resize(2);
  content.info = Image16(33, 33, 9);
  std::vector<uint8_t> good = EncodeGrs(content);
  std::vector<uint8_t> wrongSig = good;
  wrongSig[38] = 'c';
  std::vector<uint8_t> ragged = good;
  ragged.insert(ragged.begin() + 56, 5, 0);
  std::vector<uint8_t> tiny(good.begin(), good.begin() + 600);
  struct Case {
    const char* name;
    const std::vector<uint8_t>& file;
    const char* error;
  } cases[] = {
      {"signature", wrongSig, "not an icon resource file (wrong signature)"},
      {"icons not whole", ragged, "the icons take 261 bytes, not a multiple of 128"},
      {"too short", tiny, "too short for the signature and InfoPicture (600 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(DecodeGrs(c.file, content, &why));
    EXPECT_EQ(why, c.error);
  }
  // Only the signature and the picture: no icons, the picture still reads.
  std::vector<uint8_t> bare(good.begin(), good.begin() + 56);
  bare.insert(bare.end(), good.end() - 666, good.end());
  std::string why;
  ASSERT_TRUE(DecodeGrs(bare, content, &why)) << why;
  EXPECT_TRUE(content.icons.empty());
  EXPECT_EQ(content.info, Image16(33, 33, 9));
}

// A 10x2 image: row 0 holds the colours 0..9, row 1 is colour 15 with a black last pixel.
TEST(SavedImage, PlaneLayout) {
  Image16 image(10, 2, 15);
  for (int x = 0; x < 10; ++x) image.Set(x, 0, uint8_t(x));
  image.Set(9, 1, 0);
  std::vector<uint8_t> bytes = EncodeSavedImage(image);
  const std::vector<uint8_t> want = {
      9, 0, 1, 0,  // width-1, height-1
      // row 0: plane 3 (colours 8, 9), plane 2 (4..7), plane 1 (2, 3, 6, 7), plane 0 (odd)
      0x00, 0xC0, 0x0F, 0x00, 0x33, 0x00, 0x55, 0x40,
      // row 1: all planes set except the tenth pixel
      0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80,
      0, 0};  // unused
  EXPECT_EQ(bytes, want);
  EXPECT_EQ(SavedImageSize(33, 33), 666u);
  EXPECT_EQ(SavedImageSize(640, 180), 57606u);
  Image16 back;
  std::string why;
  ASSERT_TRUE(DecodeSavedImage(bytes, back, &why)) << why;
  EXPECT_EQ(back, image);
  bytes.pop_back();
  EXPECT_FALSE(DecodeSavedImage(bytes, back, &why));
  EXPECT_EQ(why, "a 10x2 saved image is 22 bytes, not 21");
}

}  // namespace
}  // namespace tvtool
