#pragma once
// Standard output of the whole process into a file and back. The redirection is made on descriptor 1,
// so printf, std::cout and child code that writes to stdout all land in the file.
namespace platform {

// Flushes, keeps the current target of descriptor 1 and points descriptor 1 at the file (UTF-8 path),
// created or emptied, readable and writable by other processes meanwhile. A redirection already active
// is ended first. False, with standard output left where it was, when the file cannot be opened.
bool redirectStandardOutput(const char* path);

// Flushes and gives descriptor 1 its earlier target back; nothing when no redirection is active.
void restoreStandardOutput();

bool isStandardOutputRedirected();

}  // namespace platform
