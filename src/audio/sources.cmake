set(SOURCES
  src/audio/AudioManager.cpp
  src/audio/Music.cpp
  src/audio/Sound.cpp
  src/audio/SoundPlayer.cpp
)
