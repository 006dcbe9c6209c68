#pragma once
// A temporary folder of many empty files for the benchmarks, removed again
// when the object goes.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class BenchDirectory {
public:
    // count files named like 写真000001.jpg, created in order of their number.
    explicit BenchDirectory(std::size_t count);
    ~BenchDirectory();
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    const std::string& Path() const { return m_path; }
    // Whether every file could be made; a benchmark over a short folder
    // measures nothing.
    bool Complete() const { return m_made == m_count; }
    // The names the folder holds now, sorted bytewise.
    std::vector<std::string> Names() const;

private:
    std::string m_path;
    std::size_t m_count;
    std::size_t m_made = 0;
};

// A folder of count files for a benchmark's run at that size, saying so on
// standard output as it is made ("10000 files: making the folder..."); when
// it could not be made whole, nullptr after a line that the size is skipped.
std::unique_ptr<BenchDirectory> MakeBenchDirectory(std::size_t count, const char* what = "files");
