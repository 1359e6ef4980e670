// The help file TV.HYP: the reader of its keyword index and of one help page, from bytes.
//
// File: the 37-byte signature; HelpPageBase (s32); the keyword count N (s16); N index
// entries of a length byte, the keyword (upper case, Mazovia) and the page offset (s32,
// from HelpPageBase). A page at HelpPageBase + offset is a run of lines, each a length
// byte and that many text bytes combined with HelpTextMask by exclusive-or; a line of
// length 0 ends the page.
//
// Out-of-model data is truncated: the index keeps its first 500 entries, a page its first
// 20 lines of at most 80 characters, and a page offset outside the file gives no lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>


namespace help {

// The mask of the help file's text bytes, shared with the tool that writes the file.
inline constexpr uint8_t HelpTextMask = 0x3C;

inline constexpr std::string_view HelpSignature = "HYPERTEXT FILE  (C) 1994 Brightvale  ";
static_assert(HelpSignature.size() == 37);

inline constexpr size_t MaxHelpEntries = 500;
inline constexpr size_t MaxHelpPageLines = 20;
inline constexpr size_t MaxHelpLineChars = 80;

struct HelpEntry {
  std::string keyword;  // Mazovia, as stored
  int32_t pageOffset = 0;
};

struct HelpIndex {
  uint16_t count = 0;  // 0: help is off
  int32_t HelpPageBase = 0;
  std::vector<HelpEntry> entries;  // file order: the order in which keywords are tried

  void Reset();
};

enum class HelpStatus : uint8_t {
  Ok,
  BadSignature,  // not a help file: help is off
  Damaged,       // the index ends before its entries: help is off
  Truncated,     // more than 500 entries: the first 500 are kept
};

// The data half of LoadHelpIndex. On BadSignature and Damaged the index is empty.
HelpStatus DecodeHelpIndex(std::span<const uint8_t> file, HelpIndex& index);

struct HelpPage {
  std::vector<std::string> lines;  // unmasked, Mazovia, '~' marks kept
};

enum class PageStatus : uint8_t {
  Ok,
  OutsideFile,  // the page offset points before the file or past its end: no lines
  Truncated,    // more than 20 lines, or a line over 80 characters, was cut
};

// Reads the page at HelpPageBase + offset: lines up to the empty one or the end of the
// file; the last line read (normally the empty terminator) is not part of the page.
PageStatus DecodeHelpPage(std::span<const uint8_t> file, int32_t HelpPageBase, int32_t offset,
                          HelpPage& page);

// Links of a lesson line. FindKeyword: the 1-based place of keyword as a whole word in
// text (between delimiters: blank " ( ) , . < > [ ] ~), 0 when its first occurrence is not
// one. MarkLinks: the line's help links marked with backquotes in place, tried in index
// order at each keyword's first whole-word place among the line's first 100 characters
// (an emphasised keyword only when the emphasis covers exactly it); the found links come
// back in the order of their places in the line, at most 30.
inline constexpr uint8_t LinkMark = 0x60;   // the backquote
inline constexpr size_t MarkedChars = 100;
inline constexpr size_t MaxLineLinks = 30;

struct MarkedLink {
  size_t entry;     // index into HelpIndex::entries
  size_t position;  // 1-based place of the keyword in W (earlier marks counted) when found
};

size_t FindKeyword(std::string_view keyword, std::string_view text);
std::vector<MarkedLink> MarkLinks(const HelpIndex& index, std::string& line);

}  // namespace help
