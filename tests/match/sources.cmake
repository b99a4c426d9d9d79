set(SOURCES
  tests/match/MatchTest.cpp
  tests/match/ObjectManagerTest.cpp
)
