set(SOURCES
  src/ships/Helix.cpp
  src/ships/Ship.cpp
)
