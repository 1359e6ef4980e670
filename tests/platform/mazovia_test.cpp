#include "platform/mazovia.h"

#include <gtest/gtest.h>

TEST(Mazovia, LiteralsConvertAtCompileTime) {
  constexpr std::string_view s = MZ("Błąd krytyczny: żółć");
  EXPECT_EQ(s, "B\x92\x86" "d krytyczny: \xA7\xA2\x92\x8D");
}

TEST(Mazovia, RoundTripOfEveryByte) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(mazovia::ToMazovia(mazovia::FromMazovia(all)), all);
}

TEST(Mazovia, UpperCaseOfPolishLetters) {
  const std::string small = MZ("ąćęłńóśźżaz").data();
  const std::string capital = MZ("ĄĆĘŁŃÓŚŹŻAZ").data();
  ASSERT_EQ(small.size(), capital.size());
  for (size_t i = 0; i < small.size(); ++i)
    EXPECT_EQ(mazovia::UpperCase(small[i]), static_cast<unsigned char>(capital[i]));
  EXPECT_EQ(mazovia::UpperCase(0x80), 0x80);  // other high bytes stay
}
