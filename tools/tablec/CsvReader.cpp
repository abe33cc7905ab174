/*
 * Turns CSV text into records in one pass over the characters, with a few flags as its state.
 * Quoted text is copied up to its closing quote; outside quotes a comma ends a cell and a line
 * break ends a record. The line count runs along with it, so that records and errors can name
 * their line.
 */
#include "tools/tablec/CsvReader.h"

#include "tools/tablec/TableSourceError.h"

namespace seekpix::tablec {

std::vector<CsvRecord> CsvReader::Parse(std::string_view text, const std::string& source) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // editors like to add a byte-order mark
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string cell;
    std::size_t line = 1;
    bool inQuotes = false;
    bool quotedCell = false;   // the cell began with a quote
    bool afterQuote = false;   // its closing quote has been read
    bool recordStarted = false;
    std::size_t i = 0;

    auto endCell = [&] {
        record.Cells.push_back(std::move(cell));
        cell.clear();
        quotedCell = afterQuote = false;
    };
    auto endRecord = [&] {
        endCell();
        // A line with nothing on it is no record.
        if (!(record.Cells.size() == 1 && record.Cells[0].empty())) records.push_back(std::move(record));
        record = CsvRecord{};
        recordStarted = false;
    };

    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (!recordStarted) {
            record.Line = line;
            recordStarted = true;
        }
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell.push_back('"');
                    ++i;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n') ++line;
                cell.push_back(c);
            }
            continue;
        }
        if (c == ',') {
            endCell();
        } else if (c == '\n' || c == '\r') {
            // Stepping over the LF makes CR LF one break, so the line count rises once.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRecord();
            ++line;
        } else if (c == '"' && cell.empty() && !quotedCell) {
            inQuotes = quotedCell = true;
        } else if (afterQuote) {
            throw TableSourceError(source + ":" + std::to_string(line) + ": text after a closing quote");
        } else {
            cell.push_back(c);
        }
    }
    if (inQuotes) throw TableSourceError(source + ":" + std::to_string(record.Line) + ": quote never closed");
    // The last record may lack a line break: "a," at the end of the text gives two cells, the
    // second one empty.
    if (recordStarted) endRecord();
    return records;
}

}  // namespace seekpix::tablec
