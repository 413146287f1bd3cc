/*
 * Reads a comma-separated file whose first line names the columns, so cells can be fetched by row
 * index and column name. SplitCsvLine splits one line and honours quoting, ReadCsvTable fills the
 * column map and the rows, and At looks cells up.
 */
#include "csv_table.h"

#include <fstream>

namespace korvane::testing {

namespace {

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes, a doubled quote stands for one quote character, so "a""b" becomes a"b.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

} // namespace

std::string CsvTable::At(std::size_t row, const std::string& column) const {
    const auto found = columns_.find(column);
    // An unknown row or column, or a row too short to have the cell, gives an empty string.
    if (row >= rows_.size() || found == columns_.end() || found->second >= rows_[row].size()) {
        return "";
    }
    return rows_[row][found->second];
}

CsvTable ReadCsvTable(const std::string& path) {
    CsvTable table;
    std::ifstream file(path);
    std::string line;
    // A missing or empty file gives a table with no columns and no rows.
    if (!std::getline(file, line)) {
        return table;
    }
    const std::vector<std::string> header = SplitCsvLine(line);
    for (std::size_t i = 0; i < header.size(); ++i) {
        // When a header name repeats, the later column wins.
        table.columns_[header[i]] = i;
    }
    while (std::getline(file, line)) {
        if (!line.empty()) {
            table.rows_.push_back(SplitCsvLine(line));
        }
    }
    return table;
}

} // namespace korvane::testing
