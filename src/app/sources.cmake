set(SOURCES
  src/app/ErrorLog.cpp
  src/app/Game.cpp
  src/app/LoadingScreen.cpp
  src/app/Settings.cpp
)
