#pragma once
// Programs a test runs beside itself (mkfs.vfat, fusefat, fusermount, a
// FUSE file system of its own), quietly.

#include <initializer_list>
#include <string>

// The first of the programs found in the system folders; empty when none is.
std::string FindProgram(std::initializer_list<const char*> names);
// A shell command with its output thrown away; its exit status.
int RunQuietly(const std::string& command);
// A path as one word of a shell command.
std::string Quoted(const std::string& path);
