#pragma once
// Small operations the screens share: the localized text of a text id, the prompt toast, disposal of lists
// of sub-views, and a few helpers kept with them.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GoWrapper.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class GameUtil {
public:
    // Texts in the tables carry line breaks as this marker.
    static constexpr const char* LineBreakMarker = "\\n";
    static constexpr const char* LineBreak = "\n";
    static constexpr float AttachedObjectScale = 108;

    // The text in the current language (GameSettings::Language); the empty string for an id without a row.
    static std::string GetText(int id);
    // The column of a language: 1 (English and every language without its own column) to 10.
    static int TextColumnOf(int language);
    // Shows the toast of the text id; nothing for 0.
    static void ShowPrompt(int id);

    // Disposes every sub-view of the list and empties it; with dropList the caller's list is dropped too.
    template <class T>
    static void DisposeViews(std::shared_ptr<std::vector<std::shared_ptr<T>>>& views, bool dropList) {
        if (!views) return;
        for (const auto& v : *views)
            if (v) v->Dispose();
        views->clear();
        if (dropList) views.reset();
    }

    // --- kept with the class; the game calls none of these -------------------------------------------------
    static std::optional<std::string> GetDefaultText(int id);
    static std::string Truncate(const std::string& text, int length);
    template <class T>
    static bool IsNull(const std::shared_ptr<T>& object) { return object == nullptr; }
    static bool IsBeforeNextDay(long long a, long long b);
    static std::shared_ptr<plat::toolkit::GoWrapper> AttachSceneObject(const plat::engine::Ref<plat::engine::SceneObject>& object,
                                                                       plat::toolkit::GGraph& graph);
    static float GetUIScale();
    static bool SameTransform(const plat::engine::SceneObject* a, const plat::engine::SceneObject* b);
    static void ReleaseToPool(plat::engine::Ref<plat::engine::SceneObject>& object, bool destroy);
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) { return list; }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = static_cast<std::size_t>(RandomIndex(static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // A random integer in [0, count).
    static int RandomIndex(int count);
};

}  // namespace seekpix
