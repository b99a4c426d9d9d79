set(SOURCES
  tests/audio/AudioManagerTest.cpp
  tests/audio/MusicTest.cpp
  tests/audio/SoundPlayerTest.cpp
  tests/audio/SoundTest.cpp
)
