#pragma once
// A fresh directory for one test, removed with all it holds, even what a test
// made unreadable.

#include "CString.h"

#include <map>
#include <string>

class TempDirectory {
public:
    // Under /tmp unless another existing directory is given.
    explicit TempDirectory(const std::string& parent = "/tmp");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // The native path of the directory, or of a name inside it.
    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    // The same as the program writes it, "\" before the name.
    CString Text() const { return CString::FromBytes(m_path); }
    CString Text(const char* name) const { return Text() + "\\" + CString(name); }

    void Write(const std::string& name, const std::string& content) const;
    // A folder inside it; its native path.
    std::string MakeDirectory(const std::string& name) const;
    // The whole content, or "<missing>".
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Every entry at the top with its content, to compare the whole directory
    // byte by byte.
    std::map<std::string, std::string> Snapshot() const;

private:
    std::string m_path;
};
