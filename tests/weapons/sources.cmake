set(SOURCES
  tests/weapons/StraightProjectileTest.cpp
  tests/weapons/WeaponTest.cpp
)
