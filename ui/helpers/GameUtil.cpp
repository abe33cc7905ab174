/*
 * Collects stateless helpers for screens: localized text, prompts, day checks, UI scale, scene
 * objects in graphs and random indices. Text lookups choose a table column from the current
 * language and turn markers into line breaks. Prompts are broadcast as events, so this code needs
 * no reference to the screen that shows them.
 */
#include "ui/helpers/GameUtil.h"

#include <string_view>

#include "config/tables/LanguageTextConfig.h"
#include "core/events/EventCenter.h"
#include "core/assets/ObjectManager.h"
#include "core/timers/TimerUtil.h"
#include "core/userdata/GameSettings.h"
#include "platform/engine/Random.h"
#include "platform/toolkit/GRoot.h"

namespace seekpix {

int GameUtil::TextColumnOf(int language) {
    switch (language) {
        case 6: return 2;    // Chinese
        case 11: return 3;   // Estonian
        case 34: return 4;   // Spanish
        case 14: return 5;   // French
        case 20: return 6;   // Indonesian
        case 22: return 7;   // Japanese
        case 23: return 8;   // Korean
        case 39: return 9;   // Vietnamese
        case 28: return 10;  // Portuguese
        default: return 1;   // English and every other language
    }
}

std::string GameUtil::GetText(int id) {
    const auto row = LanguageTextConfig::Instance().Get(id);
    if (!row) return {};
    std::string text;
    // The language is read on each call, so a change of language shows the next time a text is
    // fetched.
    switch (TextColumnOf(GameSettings::Language)) {
        case 2: text = row->Text2; break;
        case 3: text = row->Text3; break;
        case 4: text = row->Text4; break;
        case 5: text = row->Text5; break;
        case 6: text = row->Text6; break;
        case 7: text = row->Text7; break;
        case 8: text = row->Text8; break;
        case 9: text = row->Text9; break;
        case 10: text = row->Text10; break;
        default: text = row->Text1; break;
    }
    // Built afresh rather than replaced in place: each marker becomes a line break.
    const std::string_view marker = LineBreakMarker;
    std::string shown;
    shown.reserve(text.size());
    std::size_t from = 0;
    // For A, marker, B, the first pass appends A and a line break and moves past the marker; the
    // append after the loop adds B. Text without a marker is copied whole by that last append.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
        shown.append(text, from, at - from).append(LineBreak);
        from = at + marker.size();
    }
    shown.append(text, from);
    return shown;
}

void GameUtil::ShowPrompt(int id) {
    if (id == 0) return;
    EventCenter::Broadcast<int>(EventId::GeneralPrompt_BuildGeneralPromptMediator, id);
}

std::optional<std::string> GameUtil::GetDefaultText(int id) {
    if (id < 1) return std::nullopt;
    const auto row = LanguageTextConfig::Instance().Get(id);
    if (!row) return std::nullopt;
    // Takes the first column whatever the language is, and leaves line-break markers in place,
    // unlike GetText.
    return std::string(row->Text1);
}

std::string GameUtil::Truncate(const std::string& text, int length) {
    if (text.empty()) return {};
    // Length counts bytes, not letters: abcdef with length 4 gives abcd. A negative length returns
    // the text whole.
    if (length >= 0 && text.size() > static_cast<std::size_t>(length)) return text.substr(0, static_cast<std::size_t>(length));
    return text;
}

// Only the upper end is tested, so a time b earlier than a also gives true.
bool GameUtil::IsBeforeNextDay(long long a, long long b) { return b < TimerUtil::NextDayStartSeconds(a); }

std::shared_ptr<plat::toolkit::GoWrapper> GameUtil::AttachSceneObject(const plat::engine::Ref<plat::engine::SceneObject>& object,
                                                                      plat::toolkit::GGraph& graph) {
    if (!object) return nullptr;
    // The graph has no scene object of its own here: the wrapper places the object at the graph.
    object->transform().SetLocalPosition({0, 0, 0});
    auto wrapper = std::make_shared<plat::toolkit::GoWrapper>(object);
    graph.SetNativeObject(wrapper);
    object->transform().SetLocalScale({AttachedObjectScale, AttachedObjectScale, AttachedObjectScale});
    return wrapper;
}

float GameUtil::GetUIScale() {
    const auto& root = plat::toolkit::GRoot::inst();
    // At exactly the design size the result is 1 whatever the root's scale is. Otherwise the
    // largest factor wins and is never below 1: a 1080 by 2400 root gives 1.25 unless its own
    // scale is larger.
    if (root.width() == 1080 && root.height() == 1920) return 1;
    const float byHeight = root.height() / 1920 >= 1 ? root.height() / 1920 : 1;
    const float byWidth = root.width() / 1080 >= 1 ? root.width() / 1080 : 1;
    return std::max({byHeight, root.scale().y, byWidth, root.scale().x});
}

bool GameUtil::SameTransform(const plat::engine::SceneObject* a, const plat::engine::SceneObject* b) {
    if (!a || !b) return false;
    // Compares addresses, so two objects with equal positions still count as different.
    return &a->transform() == &b->transform();
}

void GameUtil::ReleaseToPool(plat::engine::Ref<plat::engine::SceneObject>& object, bool destroy) {
    // An inactive object is not released, and the caller's reference stays set. After a release
    // the reference is emptied, so a second call does nothing.
    if (object && object->activeSelf()) {
        ObjectManager::Instance().Release(object, destroy);
        object = {};
    }
}

// PickCohort uses the result directly as an index, so it has to stay below count.
int GameUtil::RandomIndex(int count) { return plat::engine::Random::Range(0, count); }

}  // namespace seekpix
