set(SOURCES
  tests/app/GamePathsTest.cpp
  tests/app/GameTest.cpp
  tests/app/LoadingScreenTest.cpp
  tests/app/PresentPathTest.cpp
  tests/app/SettingsTest.cpp
)
