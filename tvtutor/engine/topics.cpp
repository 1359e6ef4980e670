// The topic table is constexpr (topics.h); this unit checks it at compile time.
#include "tvtutor/engine/topics.h"

namespace engine {

static_assert(FindTopic(MZ("WSTĘP"), ScriptKind::Lesson) == 1);
static_assert(FindTopic(MZ("WSTĘP"), ScriptKind::Test) == 0);
static_assert(FindTopic(MZ("ANTENY TV"), ScriptKind::Test) == 22);

constexpr bool KeysFit() {
  for (const TopicEntry& t : TopicTable)
    if (t.key.empty() || t.key.size() > 8 || t.name.size() > 22) return false;
  return true;
}
static_assert(KeysFit());

}  // namespace engine
