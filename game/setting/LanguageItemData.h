#pragma once
// One selectable language, made from a row of the language table: its id, its flag's icon address, its label
// and the system language its code stands for (the value GameSettings and the text lookup use).
#include <memory>
#include <string>

#include "config/tables/LanguageConfig.h"

namespace seekpix {

class LanguageItemData {
public:
    // The flags are images of the setting package.
    static constexpr const char* IconUrlPrefix = "ui://Panel_Setting/";
    // The system language of a code outside the table.
    static constexpr int UnknownLanguage = 0;

    explicit LanguageItemData(std::shared_ptr<LanguageConfigData> row);

    std::shared_ptr<LanguageConfigData> Row;
    int Id = 0;
    std::string IconUrl;
    std::string Name;
    int Language = UnknownLanguage;

    // The system language of a language code of the table (1 English ... 10 Portuguese); UnknownLanguage for
    // any other code.
    static int LanguageOfCode(int code);
    // The name a list row takes while it shows this system language ("language14" for French): scripts tap
    // a language's row by it wherever the list has moved that language.
    static std::string RowName(int language) { return "language" + std::to_string(language); }
};

}  // namespace seekpix
