set(SOURCES
  tests/input/InputTest.cpp
  tests/input/SeatHandOverTest.cpp
)
