set(SOURCES
  tests/computer/ComputerPilotTest.cpp
  tests/computer/RollbackCheckTest.cpp
)
