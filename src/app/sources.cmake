set(SOURCES
  src/app/Game.cpp
)
