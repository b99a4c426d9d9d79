set(SOURCES
  src/app/Game.cpp
  src/app/GamePaths.cpp
  src/app/LoadingScreen.cpp
  src/app/Settings.cpp
)
