set(SOURCES
  tests/objects/BoxTest.cpp
  tests/objects/ExplosionTest.cpp
  tests/objects/ObjectTest.cpp
)
