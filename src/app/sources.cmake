set(SOURCES
  src/app/DisplayLoss.cpp
  src/app/Game.cpp
  src/app/GamePaths.cpp
  src/app/LoadingScreen.cpp
  src/app/PresentPath.cpp
  src/app/Settings.cpp
)
