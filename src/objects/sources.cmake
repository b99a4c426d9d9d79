set(SOURCES
  src/objects/Box.cpp
  src/objects/Explosion.cpp
  src/objects/Object.cpp
)
