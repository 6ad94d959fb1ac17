/*
 * Plays voices on SDL_mixer channels. Open starts the audio subsystem and the mixer, and the
 * destructor closes both in reverse. DeviceStart finds or makes the clip's converted copy, takes a
 * channel and notes the voice in mChannelOwners. Channels are reused, so stopping a voice and
 * asking whether it is over first compare that note with the voice's id. The MixerOpen flag is
 * shared with the converted copies, which live with their clips and can outlast the backend.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

constexpr int FirstChannelCount = 16;

// Whether the mixer is open: chunks freed after it closed only give back their memory.
bool& MixerOpen() {
  static bool open = false;
  return open;
}

// A clip's samples in the device's format, as the mixer plays them.
struct ConvertedClip {
  // The chunk points into this buffer without copying it, so the buffer must not be resized or
  // freed while the chunk exists. The destructor's body frees the chunk before the members go.
  std::vector<uint8_t> buffer;
  Mix_Chunk* chunk = nullptr;
  ConvertedClip() = default;
  ConvertedClip(const ConvertedClip&) = delete;
  ConvertedClip& operator=(const ConvertedClip&) = delete;
  ~ConvertedClip() {
    if (chunk == nullptr) {
      return;
    }
    if (MixerOpen()) {
      Mix_FreeChunk(chunk); // halts any channel still playing it
    } else {
      SDL_free(chunk);
    }
  }
};

// The mixer counts volume in whole steps up to MIX_MAX_VOLUME (128), so 0.5 gives 64.
int MixVolume(float volume) {
  return int(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (MixerOpen()) {
    Log::Warning("Audio: the mixer is already open; one device backend at a time");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::WarningF("Audio: no audio device ({}); sounds stay silent", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::WarningF("Audio: the mixer does not open ({}); sounds stay silent", Mix_GetError());
    // Gives back the subsystem started above, since no backend will exist to do it in its
    // destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0;
  uint16_t format = 0;
  int channels = 0;
  // The device may run at other values than those asked for; clips are converted to what is
  // reported here.
  Mix_QuerySpec(&frequency, &format, &channels);
  MixerOpen() = true;
  // Must match the size the constructor gives mChannelOwners, since channel numbers index that
  // table.
  Mix_AllocateChannels(FirstChannelCount);
  Log::InfoF("Audio: {} Hz, {} channels on the \"{}\" driver", frequency, channels,
             SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "?");
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, uint16_t format, int channels)
    : mFrequency(frequency), mFormat(format), mChannels(channels),
      mChannelOwners(FirstChannelCount, NoVoice) {}

SdlAudioBackend::~SdlAudioBackend() {
  // Voices are stopped here because the base destructor could no longer reach this class's
  // overrides. The flag drops only after the mixer has closed; from then on converted clips free
  // their chunks without the mixer.
  StopAll();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  MixerOpen() = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::FreeChannel() {
  for (size_t channel = 0; channel < mChannelOwners.size(); ++channel) {
    // Paused channels count as playing, so a paused voice keeps its channel.
    if (Mix_Playing(int(channel)) == 0) {
      return int(channel);
    }
  }
  // All channels are busy, so their number doubles and the first new one is used: 16 busy channels
  // become 32 and channel 16 is returned. Voices already playing keep their channels.
  const size_t first = mChannelOwners.size();
  mChannelOwners.resize(first * 2, NoVoice);
  Mix_AllocateChannels(int(mChannelOwners.size()));
  return int(first);
}

bool SdlAudioBackend::DeviceStart(VoiceId id, Voice& voice) {
  // The copy is looked up under this backend's id, so one made by an earlier backend, perhaps for
  // another format, is not reused.
  auto converted = std::static_pointer_cast<ConvertedClip>(voice.clip->BackendData(Id()));
  if (!converted) {
    const AudioClip& clip = *voice.clip;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, uint8_t(std::clamp(clip.Channels(), 1, 255)), clip.Frequency(),
                          mFormat, uint8_t(mChannels), mFrequency) < 0) {
      Log::WarningF("Audio: clip \"{}\" cannot be converted for the device ({})", clip.Name(),
                    SDL_GetError());
      return false;
    }
    auto made = std::make_shared<ConvertedClip>();
    const size_t sourceBytes = clip.Samples().size_bytes();
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // source bytes with a len_mult of 4 take 4000. The minimum of 1 gives an empty clip a real
    // pointer too.
    made->buffer.resize(std::max<size_t>(sourceBytes * size_t(std::max(cvt.len_mult, 1)), 1));
    if (sourceBytes > 0) {
      std::memcpy(made->buffer.data(), clip.Samples().data(), sourceBytes);
    }
    cvt.buf = made->buffer.data();
    cvt.len = int(sourceBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
      Log::WarningF("Audio: clip \"{}\" cannot be converted for the device ({})", clip.Name(),
                    SDL_GetError());
      return false;
    }
    // len_cvt is filled in only by a conversion. The buffer can be larger than the result, so its
    // own size would play leftover bytes.
    const size_t playBytes = cvt.needed != 0 ? size_t(cvt.len_cvt) : sourceBytes;
    made->chunk = Mix_QuickLoad_RAW(made->buffer.data(), uint32_t(playBytes));
    if (made->chunk == nullptr) {
      Log::WarningF("Audio: clip \"{}\" cannot be given to the mixer ({})", clip.Name(), Mix_GetError());
      return false;
    }
    // Stored only after every step has worked, so a failed conversion is tried again at the next
    // play.
    clip.SetBackendData(Id(), made);
    converted = made;
  }
  const int channel = FreeChannel();
  // A channel keeps the volume of its last voice, so the new one is set before the sound starts.
  Mix_Volume(channel, MixVolume(voice.volume));
  if (Mix_PlayChannel(channel, converted->chunk, voice.loop ? -1 : 0) < 0) {
    Log::WarningF("Audio: clip \"{}\" does not start ({})", voice.clip->Name(), Mix_GetError());
    return false;
  }
  voice.channel = channel;
  mChannelOwners[size_t(channel)] = id;
  return true;
}

void SdlAudioBackend::DeviceStop(VoiceId id, Voice& voice) {
  // Once this voice has ended, its channel may belong to a later one; without the owner test,
  // stopping the old voice would cut off the new.
  if (voice.channel >= 0 && mChannelOwners[size_t(voice.channel)] == id) {
    Mix_HaltChannel(voice.channel);
    mChannelOwners[size_t(voice.channel)] = NoVoice;
  }
}

void SdlAudioBackend::DevicePause(Voice& voice) {
  if (voice.channel >= 0) {
    Mix_Pause(voice.channel);
  }
}

void SdlAudioBackend::DeviceResume(Voice& voice) {
  if (voice.channel >= 0) {
    Mix_Resume(voice.channel);
  }
}

void SdlAudioBackend::DeviceVolume(Voice& voice) {
  if (voice.channel >= 0) {
    Mix_Volume(voice.channel, MixVolume(voice.volume));
  }
}

bool SdlAudioBackend::DeviceFinished(VoiceId id, const Voice& voice) const {
  // A channel with another owner means this voice ended earlier and its place was taken. A paused
  // voice still counts as playing, so it is not over.
  return voice.channel < 0 || mChannelOwners[size_t(voice.channel)] != id || Mix_Playing(voice.channel) == 0;
}

} // namespace Engine
