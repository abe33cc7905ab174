#pragma once
// The game's paths, in one place so that the game, the content generator and the packer can never disagree on
// one. Asset paths lie below ResourceFolder; a "{0}" is the placeholder for an item's name.
#include <string>

namespace seekpix {

class PathConfig {
public:
    // The app's private data folder (saved data, logs), as the engine's application reports it.
    static std::string PersistentDataPath();

    // A record's save file: the private data folder, then "UserData/{0}.json".
    static std::string SaveFileFormat();
    static constexpr const char* SaveFileRelativeFormat = "UserData/{0}.json";

    static constexpr const char* AudioFolder = "Assets/GameRes/Audio/";
    static constexpr const char* MusicCategory = "BGM";
    static constexpr const char* EmitterCategory = "Emitter";
    static constexpr const char* StoryVideoFormat = "Assets/GameRes/Video/{0}.mp4";

    static constexpr const char* ResourceFolder = "Assets/GameRes/";
    static constexpr const char* TemplateFolder = "Assets/GameRes/Templates/";
    static constexpr const char* TemplateExtension = ".template";

    static constexpr const char* PublishDataFolder = "Assets/GameRes/Data/Publish/";
    static constexpr const char* PublishFileName = "publish.json";
    static constexpr const char* LoginTemplateFormat = "Assets/GameRes/Templates/Login/{0}.template";
    // The login screen's two intros: the first plays once, then rests; the second loops.
    static constexpr const char* LoginIntroATemplate = "Assets/GameRes/Templates/Login/IntroA.template";
    static constexpr const char* LoginIntroBTemplate = "Assets/GameRes/Templates/Login/IntroB.template";
    static constexpr const char* ResultTemplateFormat = "Assets/GameRes/Templates/Result/{0}.template";
    static constexpr const char* ItemComponentsUrl = "ui://Item_Components/";
    static constexpr const char* DrawTemplateFormat = "Assets/GameRes/Templates/Draw/{0}.template";
    static constexpr const char* SpriteFormat = "Assets/GameRes/Sprites/{0}.png";
    static constexpr const char* PenSpriteFormat = "Assets/GameRes/Sprites/Pen/{0}.png";
    static constexpr const char* GameTemplateFormat = "Assets/GameRes/Templates/Game/{0}.template";
    static constexpr const char* FinishEffectTemplate = "Assets/GameRes/Templates/Effects/FinishEffect.template";
    static constexpr const char* LoadingTopTemplate = "Assets/GameRes/Templates/Loading/LoadingTop.template";
    static constexpr const char* LoadingBottomTemplate = "Assets/GameRes/Templates/Loading/LoadingBottom.template";
    static constexpr const char* LevelDataFormat = "Assets/GameRes/LevelData/{0}.json";
    static constexpr const char* BeautySpriteFormat = "Assets/GameRes/Sprites/Beauties/{0}.png";
    static constexpr const char* ItemSpriteFormat = "Assets/GameRes/Sprites/Items/{0}.png";
    static constexpr const char* IconSpriteFormat = "Assets/GameRes/Sprites/Icon/{0}.png";
    static constexpr const char* FaultItemTemplate = "Assets/GameRes/Templates/Game/FaultItem.template";
    // The level editor's placed item and item-list button.
    static constexpr const char* EditorItemTemplate = "Assets/GameRes/Templates/Editor/EditorItem.template";
    static constexpr const char* EditorItemButtonTemplate = "Assets/GameRes/Templates/Editor/EditorItemButton.template";
    static constexpr const char* ClickEffectTemplate = "Assets/GameRes/Templates/Game/ClickEffect.template";
    static constexpr const char* LoadingTemplate = "Assets/GameRes/Templates/Game/Loading.template";
    static constexpr const char* LoginLogoTemplate = "Assets/GameRes/Templates/Game/LoginLogo.template";
    static constexpr const char* GuideHandTemplate = "Assets/GameRes/Templates/Game/GuideHand.template";
    static constexpr const char* BackgroundSpriteFormat = "Assets/GameRes/Sprites/Bg/{0}.png";

    // The pattern with its "{0}" replaced by the name.
    static std::string Format(const std::string& pattern, const std::string& name);
};

}  // namespace seekpix
