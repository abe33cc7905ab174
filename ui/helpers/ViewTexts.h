#pragma once
// The texts that the UI packages name by id come from the localized text table in the player's language: the
// toolkit's text source is the table, and when the language changes every view on the screen shows its named
// texts again, as the views' own code re-applies the texts it sets. Installed once, with the UI.
namespace seekpix {

class ViewTexts {
public:
    static void Install();

private:
    void OnLanguageChanged();
};

}  // namespace seekpix
