#pragma once
// A small reader of comma-separated tables (RFC 4180): cells separated by commas, records by line breaks,
// cells in double quotes may hold commas, quotes (doubled) and line breaks. Blank lines are skipped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace seekpix::tablec {

struct CsvRecord {
    std::size_t Line = 0;  // line of the record's first character, from 1
    std::vector<std::string> Cells;
};

class CsvReader {
public:
    // Throws TableSourceError naming source and line for an unterminated quote or text after a closing quote.
    static std::vector<CsvRecord> Parse(std::string_view text, const std::string& source);
};

}  // namespace seekpix::tablec
