// Files under DOS names: a name matches a file of any case in the directory, so TV.GRS
// finds tv.grs. Readers parse from bytes: load a file whole, then decode the buffer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The path of an existing file whose name equals `dosName` without regard to case
// (the name may carry a directory part, which is looked up the same way, component by
// component). nullopt if there is none.
std::optional<std::string> FindDosFile(std::string_view dosName);
bool DosFileExists(std::string_view dosName);
// True when the file exists and opens for reading as a regular file (a name that is there
// but cannot be read — no permission, a broken link, a directory — gives false).
bool DosFileOpens(std::string_view dosName);
// Reads the whole file; false if it cannot be opened or read. `limit` caps what is read.
bool ReadDosFile(std::string_view dosName, std::vector<uint8_t>& out,
                 size_t limit = SIZE_MAX);
// The size in bytes of a file found by DOS name, without reading it; nullopt if none.
std::optional<uint64_t> DosFileSize(std::string_view dosName);
// Reads at most `length` bytes from byte `offset` on (fewer at the end of the file);
// false if the file cannot be opened or read.
bool ReadDosFileRange(std::string_view dosName, uint64_t offset, size_t length,
                      std::vector<uint8_t>& out);
// Renames a file found by DOS name to `newDosName` (in the same directory).
bool RenameDosFile(std::string_view dosName, std::string_view newDosName);

}  // namespace platform
