#include "game/setting/LanguageItemData.h"

namespace seekpix {
namespace {

// The language table's codes and the system languages (the engine's numbering) they stand for.
struct CodeLanguage {
    int code;
    int language;
};
constexpr CodeLanguage CodeLanguages[] = {
    {1, 10},   // English
    {2, 11},   // Estonian
    {3, 39},   // Vietnamese
    {4, 34},   // Spanish
    {5, 20},   // Indonesian
    {6, 14},   // French
    {7, 22},   // Japanese
    {8, 23},   // Korean
    {9, 6},    // Chinese
    {10, 28},  // Portuguese
};

}  // namespace

LanguageItemData::LanguageItemData(std::shared_ptr<LanguageConfigData> row) : Row(std::move(row)) {
    if (!Row) return;
    Id = Row->Id;
    IconUrl = std::string(IconUrlPrefix) + std::string(Row->Icon);
    Name = Row->Label;
    Language = LanguageOfCode(Row->LanguageCode);
}

int LanguageItemData::LanguageOfCode(int code) {
    for (const CodeLanguage& c : CodeLanguages)
        if (c.code == code) return c.language;
    return UnknownLanguage;
}

}  // namespace seekpix
