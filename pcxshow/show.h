// PCXSHOW's work as a function: the program's main, and the page's in-process PCXSHOW.
#pragma once

namespace pcxshow {

// Does not return (ends through platform::Exit).
int ShowMain(int argc, char** argv);

}  // namespace pcxshow
