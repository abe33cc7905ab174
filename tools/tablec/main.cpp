// tablec: compiles the config table sources into the binary table files and the packer's listing.
//   tablec --source DIR --out DIR --listing FILE
#include <cstring>
#include <iostream>
#include <string>

#include "tools/tablec/TableCompiler.h"
#include "tools/tablec/TableReferenceCheck.h"

// Exit codes: 0 when the tables were written, 1 when a source, a reference check or a write
// failed, 2 for a wrong command line.
int main(int argc, char** argv) {
    using namespace seekpix::tablec;
    std::string source, out, listing;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--source") == 0) source = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--listing") == 0) listing = argv[i + 1];
        else {
            std::cerr << "tablec: unknown option " << argv[i] << "\n";
            return 2;
        }
    }
    // Options come in pairs after the program name, so a complete line has an odd argc. With
    // "--source a --out" argc is 4: the loop never reaches the lone --out, and the parity test
    // catches it.
    if (source.empty() || out.empty() || argc % 2 == 0) {
        std::cerr << "usage: tablec --source DIR --out DIR [--listing FILE]\n";
        return 2;
    }
    try {
        const CompiledTables tables = TableCompiler::ParseFolder(source);
        const auto problems = TableReferenceCheck::Run(tables);
        for (const auto& problem : problems) std::cerr << "tablec: " << problem << "\n";
        // Stops before WriteFolder, so tables with broken references leave the output folder
        // untouched.
        if (!problems.empty()) return 1;
        const auto written = TableCompiler::WriteFolder(tables, out, listing);
        std::cout << "tablec: wrote " << written.size() << " tables\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tablec: " << e.what() << "\n";
        return 1;
    }
}
