set(SOURCES
  src/obstacles/Obstacle.cpp
)
