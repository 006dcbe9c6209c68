/*
 * Finds a program in fixed system folders and runs shell commands with all output discarded.
 */
#include "Programs.h"

#include <unistd.h>

#include <cstdlib>

std::string FindProgram(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // For each name, every folder is tried before the next name, so earlier names take
        // priority.
        for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
            const std::string path = std::string(folder) + name;
            if (access(path.c_str(), X_OK) == 0)
                return path;
        }
    }
    return {};
}

int RunQuietly(const std::string& command)
{
    // This returns std::system's raw status, which is nonzero when the command failed.
    return std::system((command + " >/dev/null 2>&1").c_str());
}

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}
