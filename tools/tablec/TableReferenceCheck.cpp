/*
 * Collects inconsistencies between the parsed tables as messages, without stopping at the first,
 * so that one run shows them together. Run first gathers the Ids of the tables that others point
 * to, then goes through levels, shop goods, panels, ads, stories, texts and languages. Two kinds
 * of check are mixed: values in rows that must point to a row elsewhere or lie in a range, and the
 * Required lists, whose entries must each have a row. The tables are only read, and the caller
 * decides what a non-empty result means.
 */
#include "tools/tablec/TableReferenceCheck.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/constants/TextIdList.h"
#include "core/constants/ViewTextIds.h"

namespace seekpix::tablec {

// Compared with the Name column of UIConfig letter by letter, so a difference in case counts as a
// missing row.
const std::vector<std::string_view>& TableReferenceCheck::RequiredMediatorNames() {
    static const std::vector<std::string_view> names = {
        "LoginMediator",       "MainViewMediator",     "MainBannerMenuMediator", "ClickMediator",
        "ReadyMediator",       "CollectionMediator",   "DownloadMediator",       "FinishMediator",
        "GameMediator",        "LifeOverMediator",     "LoadingMediator",        "NetLoadingMediator",
        "GeneralPromptMediator", "PublicAlertMediator", "SettingMediator",       "LanguageMediator",
        "LanguageSetMediator", "ConversationMediator", "ShopMediator",           "ShopPopupMediator",
        "ShopRewardMediator",  "LoadInterADMediator"};
    return names;
}

const std::vector<std::int32_t>& TableReferenceCheck::RequiredAdPlacements() {
    // Interstitials (next level, retry, story, back to main), the two native panels, the rewarded videos, by
    // their placement values. The pipeline stays below the game's modules, so it names the values rather than
    // the game's placement constants; the table compiler's tests hold the two together.
    static const std::vector<std::int32_t> ids = {110001, 110002, 110003, 110004, 330001,
                                                  330002, 440001, 440002, 440003};
    return ids;
}

const std::vector<std::int32_t>& TableReferenceCheck::RequiredShopGoods() {
    static const std::vector<std::int32_t> ids = {6010001, 6010002};
    return ids;
}

const std::vector<std::int32_t>& TableReferenceCheck::RequiredTextIds() {
    // The game's own lists of the texts that its screens show, each id once.
    static const std::vector<std::int32_t> ids = [] {
        // A vector with a search, not a set, keeps the ids in the order of the lists: 5, 7 and
        // then 7, 9 give 5, 7, 9. An id left in twice would be reported twice by Run when its text
        // is missing.
        std::vector<std::int32_t> v;
        auto add = [&v](const auto& list) {
            for (std::int32_t id : list)
                if (std::find(v.begin(), v.end(), id) == v.end()) v.push_back(id);
        };
        add(TextIdList::Ids);
        add(ViewTextIds::Ids);
        return v;
    }();
    return ids;
}

namespace {

// The set answers each lookup in Run without a scan of the rows. Repeated Ids fold into one
// unreported, since ParseRows has already refused them.
template <class Row>
std::unordered_set<std::int32_t> IdsOf(const std::vector<Row>& rows) {
    std::unordered_set<std::int32_t> ids;
    for (const Row& row : rows) ids.insert(row.Id);
    return ids;
}

}  // namespace

std::vector<std::string> TableReferenceCheck::Run(const CompiledTables& tables) {
    std::vector<std::string> problems;
    const auto pictures = IdsOf(tables.Of<BeautyConfig>());
    const auto items = IdsOf(tables.Of<LevelItemConfig>());
    const auto texts = IdsOf(tables.Of<LanguageTextConfig>());
    const auto goods = IdsOf(tables.Of<ShopConfig>());
    const auto placements = IdsOf(tables.Of<ADConfig>());

    // Levels: pictures and items exist; level numbers run 1..n, since the largest one is the level count.
    std::set<std::int32_t> levelNumbers;
    for (const LevelConfigData& level : tables.Of<LevelConfig>()) {
        const std::string where = "LevelConfig " + std::to_string(level.Id) + ": ";
        if (!pictures.count(level.PictureId))
            problems.push_back(where + "PictureId " + std::to_string(level.PictureId) + " is no BeautyConfig Id");
        // Item 0 passes without a lookup, so a slot may be left at 0.
        for (std::int32_t item : level.ItemIds)
            if (item != 0 && !items.count(item))
                problems.push_back(where + "item " + std::to_string(item) + " is no LevelItemConfig Id");
        // The second value of insert tells whether the number was new. A duplicate is reported
        // here and does not disturb the gap check below, which sees each number once.
        if (!levelNumbers.insert(level.LevelIndex).second)
            problems.push_back(where + "LevelIndex " + std::to_string(level.LevelIndex) + " is used twice");
    }
    // The set iterates in rising order, so each number must equal the counter. With 1, 2, 4 the
    // counter stands at 3 when 4 comes up, and 3 is reported missing. The loop stops there because
    // the counter would trail from then on and each later number would be reported too. A table
    // without levels gives no message.
    std::int32_t expected = 1;
    for (std::int32_t number : levelNumbers) {
        if (number != expected) {
            problems.push_back("LevelConfig: level numbers must run from 1 without gaps; " + std::to_string(expected) +
                               " is missing");
            break;
        }
        ++expected;
    }

    for (std::int32_t id : RequiredShopGoods())
        if (!goods.count(id)) problems.push_back("ShopConfig: goods " + std::to_string(id) + " missing");

    std::set<std::string> panelNames;
    for (const UIConfigData& panel : tables.Of<UIConfig>()) {
        const std::string where = "UIConfig " + std::to_string(panel.Id) + ": ";
        // Two rows of one name make the UI manager's start fail.
        if (!panelNames.insert(panel.Name).second) problems.push_back(where + "Name " + panel.Name + " is used twice");
        if (panel.Package.empty() || panel.Component.empty())
            problems.push_back(where + "a panel needs its Package and Component");
        // The limits here and below are plain numbers, both ends allowed; a value added to one of
        // these enums needs its limit raised too.
        if (panel.Layer < 0 || panel.Layer > 5) problems.push_back(where + "Layer is no UILayer value");
        if (panel.WindowType < 0 || panel.WindowType > 2) problems.push_back(where + "WindowType is no UIWindowType value");
        if (panel.ShowMode < 0 || panel.ShowMode > 2) problems.push_back(where + "ShowMode is no UIShowMode value");
        if (panel.DestroyMode < 0 || panel.DestroyMode > 2)
            problems.push_back(where + "DestroyMode is no UIDestroyMode value");
    }
    // Must come after the loop above, which fills panelNames.
    for (std::string_view name : RequiredMediatorNames())
        if (!panelNames.count(std::string(name))) problems.push_back("UIConfig: no row for " + std::string(name));

    for (std::int32_t id : RequiredAdPlacements())
        if (!placements.count(id)) problems.push_back("ADConfig: placement " + std::to_string(id) + " missing");
    for (const ADConfigData& ad : tables.Of<ADConfig>())
        if (ad.ADType < 1 || ad.ADType > 5) problems.push_back("ADConfig " + std::to_string(ad.Id) + ": ADType is no ad format");

    for (const StoryConfigData& line : tables.Of<StoryConfig>())
        if (!texts.count(line.TextId))
            problems.push_back("StoryConfig " + std::to_string(line.Id) + ": TextId " + std::to_string(line.TextId) +
                               " is no LanguageTextConfig Id");
    for (std::int32_t id : RequiredTextIds())
        if (!texts.count(id)) problems.push_back("LanguageTextConfig: text " + std::to_string(id) + " missing");
    // A text shown in one language must be shown in all of them.
    for (const LanguageTextConfigData& text : tables.Of<LanguageTextConfig>()) {
        int column = 1;
        // The visitor runs for each column of the row. The if constexpr drops the body for fields
        // that are not strings, such as the numeric Id, where field.empty() would not compile.
        LanguageTextConfigData::VisitColumns(text, [&](const ConfigColumnInfo& info, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
                if (field.empty())
                    problems.push_back("LanguageTextConfig " + std::to_string(text.Id) + ": " + std::string(info.Name) +
                                       " is empty");
            ++column;
        });
    }
    for (const LanguageConfigData& language : tables.Of<LanguageConfig>())
        if (language.LanguageCode < 1 || language.LanguageCode > 10)
            problems.push_back("LanguageConfig " + std::to_string(language.Id) + ": LanguageCode is no language");
    return problems;
}

}  // namespace seekpix::tablec
