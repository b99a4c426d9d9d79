set(SOURCES
  tests/app/ErrorLogTest.cpp
  tests/app/GameTest.cpp
  tests/app/LoadingScreenTest.cpp
  tests/app/SettingsTest.cpp
)
