set(SOURCES
  tests/app/GameTest.cpp
  tests/app/LoadingScreenTest.cpp
  tests/app/SettingsTest.cpp
)
