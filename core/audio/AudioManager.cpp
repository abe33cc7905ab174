#include "core/audio/AudioManager.h"

#include "core/audio/AudioTicker.h"
#include "core/constants/ConstStrings.h"
#include "core/log/LogManager.h"
#include "core/assets/ObjectManager.h"
#include "core/assets/ResourceManager.h"
#include "core/userdata/GameSettings.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/toolkit/UIConfig.h"

namespace seekpix {
namespace {

std::unique_ptr<AudioManager>& Slot() {
    static std::unique_ptr<AudioManager> instance;
    return instance;
}

// A usable path has a category before the separator.
bool HasCategory(const std::string& path) { return !path.empty() && path.find(AudioManager::PathSeparator) != std::string::npos; }

std::string CategoryOf(const std::string& path) { return path.substr(0, path.find(AudioManager::PathSeparator)); }

}  // namespace

AudioManager& AudioManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AudioManager>();
    return *slot;
}

void AudioManager::DestroyInstance() { Slot().reset(); }

void AudioManager::Init() {
    IsMusicMuted = !GameSettings::MusicOn;
    IsSoundMuted = !GameSettings::SoundOn;
    plat::toolkit::UIConfig::soundVolume = IsSoundMuted ? 0.0f : 1.0f;
    // The UI packages' click, which every button of the toolkit plays at the toolkit's sound volume. A
    // content without it leaves the buttons silent.
    plat::toolkit::UIConfig::buttonSound = ResourceManager::Instance().LoadAsset<plat::engine::AudioClip>(
        std::string(PathConfig::AudioFolder) + ConstStrings::ButtonClick + AudioClipChannel::ClipExtension);
}

void AudioManager::PlayMusic(const std::string& path, bool loop) {
    if (!HasCategory(path)) {
        LogManager::LogError(std::string(BadPathText) + path, false);
        return;
    }
    if (CategoryOf(path) != PathConfig::MusicCategory) {
        LogManager::LogError(std::string(NotMusicText) + path, false);
        return;
    }
    if (path == CurrentMusic) return;
    auto group = GetMusicGroup();
    group->StopAll();
    // The throttle guards against one path starting twice at once; this path's last start was just stopped,
    // so it must not refuse it. Switching away and back within the interval would otherwise leave no music
    // playing while the new music is recorded as current, and every later request for it would be ignored.
    if (auto last = group->LastPlayed.find(path); last != group->LastPlayed.end() && !last->second->IsPlaying())
        group->LastPlayed.erase(last);
    group->SetMute(IsMusicMuted);
    // Recorded only once it plays, so that a refused start is asked for again by the next request.
    CurrentMusic = group->Play(path, loop, nullptr, PlayInterval) ? path : std::string();
}

AudioHandlePtr AudioManager::PlaySound(const std::string& path, bool loop) {
    return PlayInCategory(path, loop, PlayInterval);
}

AudioHandlePtr AudioManager::PlaySoundWhenDone(const std::string& path, bool loop) {
    return PlayInCategory(path, loop, AudioGroup::UntilDone);
}

AudioHandlePtr AudioManager::PlayInCategory(const std::string& path, bool loop, float minInterval) {
    if (!HasCategory(path)) {
        LogManager::LogError(std::string(BadPathText) + path, false);
        return nullptr;
    }
    auto group = GetGroup(CategoryOf(path));
    group->SetMute(IsSoundMuted);
    return group->Play(path, loop, nullptr, minInterval);
}

bool AudioManager::StopSound(const std::string& path) {
    auto channel = GetChannel(path);
    if (!channel->IsAnyPlaying()) return false;
    channel->StopAll();
    channel->Live.clear();
    return true;
}

void AudioManager::StopGroup(const std::string& category) { GetGroup(category)->StopAll(); }

void AudioManager::StopAll() {
    for (auto& [path, channel] : Channels) {
        channel->StopAll();
        channel->Live.clear();
    }
}

void AudioManager::SetGroupVolume(const std::string& category, float volume) { GetGroup(category)->SetVolume(volume); }

void AudioManager::SetMusicMute(bool mute) {
    if (mute == IsMusicMuted) return;
    IsMusicMuted = mute;
    auto music = GetMusicGroup();
    music->SetMute(mute);
    for (auto& [category, group] : Groups) {
        if (group != music) group->SetMute(mute);
    }
    plat::engine::PlayerPrefs::SetInt(MusicPreferenceKey, mute ? 0 : 1);
}

void AudioManager::SetSoundMute(bool mute) {
    if (mute == IsSoundMuted) return;
    plat::toolkit::UIConfig::soundVolume = mute ? 0.0f : 1.0f;
    IsSoundMuted = mute;
}

std::shared_ptr<AudioGroup> AudioManager::GetGroup(const std::string& category) {
    if (!Host) CreateHost();
    auto& group = Groups[category];
    if (!group) group = std::make_shared<AudioGroup>(category);
    return group;
}

std::shared_ptr<AudioGroup> AudioManager::GetMusicGroup() {
    if (!MusicGroup) MusicGroup = GetGroup(PathConfig::MusicCategory);
    return MusicGroup;
}

std::shared_ptr<AudioGroup> AudioManager::GetEmitterGroup() {
    if (!EmitterGroup) EmitterGroup = GetGroup(PathConfig::EmitterCategory);
    return EmitterGroup;
}

std::shared_ptr<AudioClipChannel> AudioManager::GetChannel(const std::string& path) {
    auto& channel = Channels[path];
    if (!channel) channel = std::make_shared<AudioClipChannel>(path);
    return channel;
}

bool AudioManager::RemoveChannelIfIdle(const std::string& path) {
    const auto found = Channels.find(path);
    if (found == Channels.end() || found->second->ActiveCount > 0) return false;
    Channels.erase(found);
    return true;
}

void AudioManager::Recycle() {
    for (auto& [path, channel] : Channels) channel->RecycleFinished();
}

void AudioManager::CreateHost() {
    if (auto existing = plat::engine::SceneObject::Find(HostName)) ObjectManager::Instance().Release(existing, true);
    auto host = plat::engine::SceneObject::Create(HostName);
    host->AddComponent<AudioTicker>();
    plat::engine::SceneObject::DontDestroyOnLoad(*host);
    Host = host;
    if (!Listener) FindListener();
}

void AudioManager::FindListener() {
    for (auto* camera : plat::engine::SceneObject::FindObjectsOfType<plat::engine::Camera>()) {
        if (auto* listener = camera->GetComponent<plat::engine::AudioListener>()) SetListener(listener);
    }
    if (Listener) return;
    if (auto* main = plat::engine::Camera::main()) {
        SetListenerFrom(main->gameObject());
    } else if (auto* host = Host.get()) {
        SetListenerFrom(*host);
    }
}

void AudioManager::SetListener(plat::engine::AudioListener* listener) {
    if (Listener && Listener.get() != listener) HandOverListener();
    Listener = listener;
}

void AudioManager::SetListenerFrom(plat::engine::SceneObject& object) {
    HandOverListener();
    Listener = object.GetComponent<plat::engine::AudioListener>();
}

// The resource manager did not load the listener, so it only reports the release; the call stays so the
// release path is the same as for every other engine object the game lets go of.
void AudioManager::HandOverListener() {
    if (auto* current = Listener.get()) ResourceManager::Instance().ReleaseAsset(current, true);
}

}  // namespace seekpix
