set(SOURCES
  src/app/Game.cpp
  src/app/OnlineDuel.cpp
)
