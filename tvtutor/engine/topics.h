// TopicTable: the 22 topics of the lessons and tests, each with the display name the
// loaders compare and show (Mazovia) and the 8-character key of its script files
// (KEY.DAT for the lesson, KEY.TST for the test). Entry 1, the introduction, has no test.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/mazovia.h"
#include "tvtutor/engine/script_format.h"

namespace engine {

struct TopicEntry {
  std::string_view name;  // display name, Mazovia, up to 22 characters
  std::string_view key;   // file key, up to 8 characters
};

inline constexpr size_t TopicCount = 22;

// Entry n of the table is TopicTable[n - 1].
inline constexpr std::array<TopicEntry, TopicCount> TopicTable = {{
    {MZ("WSTĘP"), "WSTEP"},                      // 1
    {MZ("SCHEMAT BLOKOWY MONO"), "SCHBLOKM"},    // 2
    {MZ("GŁOWICA W.CZ."), "GLOWWCZ"},            // 3
    {MZ("BLOK P.CZ."), "BLOKPCZ"},               // 4
    {MZ("BLOK WIZJI"), "BLOKWIZJ"},              // 5
    {MZ("BLOK FONII"), "BLOKFONI"},              // 6
    {MZ("SYNCHRONIZACJA"), "SYNCHRON"},          // 7
    {MZ("ODCHYLANIE"), "ODCHYLAN"},              // 8
    {MZ("RÓŻNICE"), "ROZNICE"},                  // 9
    {MZ("TOR LUMINANCJI"), "TORLUMIN"},          // 10
    {MZ("CHROMINANCJA"), "CHROMIN"},             // 11
    {MZ("SYSTEMY SECAM I PAL"), "SECAMPAL"},     // 12
    {MZ("KINESKOPY"), "KINESKOP"},               // 13
    {MZ("KINESKOP DELTA"), "KINDELTA"},          // 14
    {MZ("KINESKOP PIL"), "KINESPIL"},            // 15
    {MZ("USZKODZENIA"), "USZKODZ"},              // 16
    {MZ("KAMERY TV"), "KAMERYTV"},               // 17
    {MZ("OBRAZY KONTROLNE"), "OBRKONTR"},        // 18
    {MZ("TV SATELITARNA"), "TVSAT"},             // 19
    {MZ("PARAMETRY TV"), "PARAMTV"},             // 20
    {MZ("STEREO"), "STEREOTV"},                  // 21
    {MZ("ANTENY TV"), "ANTENYTV"},               // 22
}};
static_assert(TopicTable.size() == TopicCount);

// The entries a loader searches: lessons 1..22, tests 2..22.
constexpr size_t FirstTopic(ScriptKind kind) { return kind == ScriptKind::Lesson ? 1 : 2; }

// The entry number (1..22) whose display name equals `name` exactly, searched in the
// range of `kind`; 0 when there is none.
constexpr size_t FindTopic(std::string_view name, ScriptKind kind) {
  for (size_t n = FirstTopic(kind); n <= TopicCount; ++n)
    if (TopicTable[n - 1].name == name) return n;
  return 0;
}

// KEY.DAT or KEY.TST of entry n (1..22).
inline std::string ScriptFileName(size_t n, ScriptKind kind) {
  return std::string(TopicTable[n - 1].key) + (kind == ScriptKind::Lesson ? ".DAT" : ".TST");
}

}  // namespace engine
