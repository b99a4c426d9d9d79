set(SOURCES
  tests/app/GameTest.cpp
)
