set(SOURCES
  src/match/FrameClock.cpp
  src/match/LevelCatalog.cpp
  src/match/Match.cpp
  src/match/ObjectManager.cpp
  src/match/ShipCatalog.cpp
)
