// `tvtool preview`: a page of a lesson drawn by the program's own page interpreter,
// headless, written as PNG. The data files the page needs (TV.GRS, EXTFONT1.BVF, TV.HYP,
// its pictures) are taken from the package folder.
#pragma once
#include <cstdlib>
#include <string>

namespace tvtool {

int Preview(const std::string& script, const std::string& page, const std::string& output,
            const std::string* packageDir);

// `tvtool sheet`: every page of a lesson (or question of a test) on one contact sheet,
// `columns` tiles a row, each under its page number; `shrink` 2 draws them at half size.
int Sheet(const std::string& script, const std::string& output, const std::string* packageDir,
          int columns, int shrink);

template <class Args>
int RunSheet(const Args& a) {
  const int columns = a.Has("--columns") ? std::atoi(a.Value("--columns").c_str()) : 3;
  const int shrink = a.Has("--shrink") ? std::atoi(a.Value("--shrink").c_str()) : 1;
  return Sheet(a.positional[0], a.Value("-o"), a.Has("--package") ? &a.Value("--package") : nullptr,
               columns, shrink);
}

template <class Args>
int RunPreview(const Args& a) {
  return Preview(a.positional[0], a.positional[1], a.Value("-o"),
                 a.Has("--package") ? &a.Value("--package") : nullptr);
}

}  // namespace tvtool
