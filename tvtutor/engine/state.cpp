#include "tvtutor/engine/state.h"

namespace tvt {
namespace {
EngineState g_engine;
}
EngineState& Engine() { return g_engine; }
void ResetEngine() { g_engine = EngineState{}; }
}  // namespace tvt
