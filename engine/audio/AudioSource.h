#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace Engine {

// A player of one clip on its game object: volume, loop, play, stop, pause. It plays on the
// AudioSystem's backend; switching the object off or destroying it stops the sound.
class AudioSource : public Component {
public:
  bool playOnAwake = true; // starts by itself each time it is switched on, when it has a clip

  const std::shared_ptr<const AudioClip>& Clip() const { return mClip; }
  // A different clip stops what is playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // Seconds the clip lasts; 0 without a clip.
  float ClipLength() const { return mClip ? mClip->Length() : 0.0F; }

  float Volume() const { return mVolume; }
  // 0 … 1 (clamped); a playing sound changes at once.
  void SetVolume(float volume);
  bool Loop() const { return mLoop; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { mLoop = loop; }

  // Starts the clip from its beginning (again, when it plays). Nothing without a clip or while
  // the source is switched off.
  void Play();
  void Stop();
  // Holds the sound where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Sounding now: started, not at its end, not stopped and not paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip of the current play; 0 when nothing plays.
  float Time() const;

  std::string TypeName() const override { return "AudioSource"; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  std::shared_ptr<const AudioClip> mClip;               // what it plays
  float mVolume = 1.0F;                                 // 0 … 1
  bool mLoop = false;                                   // the clip starts over at its end
  AudioBackend::VoiceId mVoice = AudioBackend::NoVoice; // the current play on the backend
};

} // namespace Engine
