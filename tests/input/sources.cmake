set(SOURCES
  tests/input/ComputerPilotTest.cpp
  tests/input/InputTest.cpp
  tests/input/SeatHandOverTest.cpp
)
