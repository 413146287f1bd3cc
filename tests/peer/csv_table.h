#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace korvane::testing {

// A CSV file with a header line, as GPSBabel writes and reads it: fields separated by commas,
// a field in double quotes may hold commas and doubled quotes. A missing field is empty.
class CsvTable {
public:
    std::size_t Rows() const { return rows_.size(); }
    // The field of `column` (named as in the header) in data row `row`; "" when there is none.
    std::string At(std::size_t row, const std::string& column) const;

private:
    friend CsvTable ReadCsvTable(const std::string& path);
    std::map<std::string, std::size_t> columns_;
    std::vector<std::vector<std::string>> rows_;
};

// The table of a file; an empty one when the file cannot be read.
CsvTable ReadCsvTable(const std::string& path);

} // namespace korvane::testing
