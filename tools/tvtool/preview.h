// `tvtool preview`: a page of a lesson drawn by the program's own page interpreter,
// headless, written as PNG. The data files the page needs (TV.GRS, EXTFONT1.BVF, TV.HYP,
// its pictures) are taken from the package folder.
#pragma once
#include <string>

namespace tvtool {

int Preview(const std::string& script, const std::string& page, const std::string& output,
            const std::string* packageDir);

template <class Args>
int RunPreview(const Args& a) {
  return Preview(a.positional[0], a.positional[1], a.Value("-o"),
                 a.Has("--package") ? &a.Value("--package") : nullptr);
}

}  // namespace tvtool
