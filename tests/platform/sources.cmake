set(SOURCES
  tests/platform/GamePathsTest.cpp
  tests/platform/PresentPathTest.cpp
  tests/platform/SettingsTest.cpp
)
