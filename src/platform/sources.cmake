set(SOURCES
  src/platform/DisplayLoss.cpp
  src/platform/GamePaths.cpp
  src/platform/PresentPath.cpp
  src/platform/Settings.cpp
)
