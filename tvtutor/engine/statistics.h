// The chart of the test results of the run: one red bar a test topic, 230 pixels for all
// answers right, dotted marks at 25, 50 and 75 %, names in black for topics whose test
// was finished and in white otherwise. From the test menu it saves the rows under it and
// offers a reset of all figures; at the end of a test the caller redraws its screen.
#pragma once
#include <cstdint>

namespace tvt {

constexpr uint32_t kChartMemory = 140000;

// The bar's length in pixels: right * 230 div asked, 0 when nothing was asked.
int16_t BarLength(uint16_t right, uint16_t asked);
void StatisticsChart(bool fromMenu);

}  // namespace tvt
