set(SOURCES
  tests/obstacles/ObstacleTest.cpp
)
