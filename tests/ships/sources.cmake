set(SOURCES
  tests/ships/HelixTest.cpp
  tests/ships/ShipTest.cpp
)
