// What the packer found wrong, each with its file, row and column, as a compiler reports errors.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tablepack {

struct Problem {
    std::string file;
    int row = 0;     ///< the source line, from 1; 0 for the whole file
    int column = 0;  ///< from 1; 0 for the whole row
    std::string message;
};

class Report {
public:
    void Error(std::string file, int row, int column, std::string message) {
        m_problems.push_back({std::move(file), row, column, std::move(message)});
    }
    bool Ok() const { return m_problems.empty(); }
    const std::vector<Problem>& Problems() const { return m_problems; }
    /// "file:row:column: error: message", one a line.
    void Print(std::ostream& out) const;

private:
    std::vector<Problem> m_problems;
};

}  // namespace tablepack
