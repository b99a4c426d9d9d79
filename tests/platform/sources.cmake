set(SOURCES
  tests/platform/DisplayLossTest.cpp
  tests/platform/GamePathsTest.cpp
  tests/platform/PresentPathTest.cpp
  tests/platform/SettingsTest.cpp
)
