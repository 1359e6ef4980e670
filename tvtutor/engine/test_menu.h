// The test block's topic menu: the 21 topic buttons under the headings of the topic
// groups, "INFO" (the statistics chart with its reset), "MENU", the large "TEST" button
// of the general test and the selector of its length (5..200 questions). A chosen topic
// runs its test; afterwards the menu draws itself again.
#pragma once
#include <cstdint>

namespace tvt {

// The focus cycle: 1 -> ... -> 21 -> 24 -> 25 -> 26 -> 22 -> 23 -> 1.
uint8_t NextTestFocus(uint8_t focus, bool forward);

void TestMenu();

}  // namespace tvt
